/*
 * Turns the type registry into JSON, either as a tree or as text. typeListing() builds the tree
 * type by type, and typeListingText() lays out that same tree by hand, so the two cannot differ in
 * content. Ordered JSON keeps keys in the order they are added, which keeps the output steady
 * between runs.
 */
#include "engine/data/type_listing.h"

#include "engine/core/type_info.h"

namespace engine {
namespace {

const char* kindName(FieldKind kind) {
  // There is no default case, so compilers that check switches over enums can point out a kind
  // added without a name here. The "?" is reached only by a value with no case.
  switch (kind) {
    case FieldKind::Int:
      return "int";
    case FieldKind::Float:
      return "float";
    case FieldKind::Bool:
      return "bool";
    case FieldKind::String:
      return "string";
    case FieldKind::Vec2:
      return "vec2";
    case FieldKind::Vec3:
      return "vec3";
    case FieldKind::Quat:
      return "quat";
    case FieldKind::Color:
      return "color";
    case FieldKind::Object:
      return "object";
    case FieldKind::Component:
      return "component";
    case FieldKind::Clip:
      return "clip";
    case FieldKind::List:
      return "list";
  }
  return "?";
}

const char* argumentName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      return "none";
    case ArgKind::Int:
      return "int";
    case ArgKind::Float:
      return "float";
    case ArgKind::String:
      return "string";
  }
  return "?";
}

nlohmann::ordered_json typeEntry(const TypeInfo& info) {
  nlohmann::ordered_json fields = nlohmann::ordered_json::array();
  for (const FieldInfo& f : info.fields) {
    nlohmann::ordered_json field = {{"name", f.name}};
    // Merges the type's keys in after "name", so they sit beside it and not in a nested object.
    field.update(fieldTypeListing(f.type));
    if (f.classWide) field["classWide"] = true;
    fields.push_back(std::move(field));
  }
  nlohmann::ordered_json ops = nlohmann::ordered_json::array();
  for (const OpInfo& op : info.ops)
    ops.push_back({{"name", op.name}, {"argument", argumentName(op.arg)}});
  return {{"name", info.name}, {"fields", std::move(fields)}, {"operations", std::move(ops)}};
}

}  // namespace

nlohmann::ordered_json fieldTypeListing(const FieldType& type) {
  nlohmann::ordered_json out = {{"kind", kindName(type.kind)}};
  if (type.kind == FieldKind::Component) out["componentType"] = type.componentType;
  // Recurses for the element type: a list of Camera references gives kind "list" with an element
  // of kind "component" and componentType "Camera". A list with no element type recorded leaves
  // the key out.
  if (type.kind == FieldKind::List && type.element)
    out["element"] = fieldTypeListing(*type.element);
  return out;
}

nlohmann::ordered_json typeListing(const TypeRegistry& registry) {
  nlohmann::ordered_json types = nlohmann::ordered_json::array();
  for (const std::string& name : registry.names())
    if (const TypeInfo* info = registry.find(name)) types.push_back(typeEntry(*info));
  return {{"types", std::move(types)}};
}

std::string typeListingText(const TypeRegistry& registry) {
  // Puts each item on a line of its own, with the comma written before every item but the first so
  // that none trails. An empty list stays as [] on the same line.
  auto list = [](const nlohmann::ordered_json& items) {
    std::string out;
    for (const auto& item : items)
      out += (out.empty() ? "\n     " : ",\n     ") + item.dump();
    return items.empty() ? std::string("[]") : "[" + out + "\n    ]";
  };
  const nlohmann::ordered_json listing = typeListing(registry);
  std::string out = "{\"types\": [";
  bool first = true;
  for (const auto& type : listing["types"]) {
    out += first ? "\n" : ",\n";
    first = false;
    out += "  {\"name\": " + type["name"].dump() + ",\n";
    out += "   \"fields\": " + list(type["fields"]) + ",\n";
    out += "   \"operations\": " + list(type["operations"]) + "}";
  }
  return out + "\n]}\n";
}

}  // namespace engine

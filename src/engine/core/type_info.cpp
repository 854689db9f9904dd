/*
 * Looks up fields, operations and component classes by name, and turns text into operation
 * arguments. Component classes reach a registry in two steps: linkComponentType stores a function
 * pointer, and addLinkedTypes later calls each one and adds its table. Registries keep pointers to
 * these tables, not copies, so a table must outlive the registries that hold it.
 */
#include "engine/core/type_info.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine {

const FieldInfo* TypeInfo::field(const std::string& fieldName) const {
  for (const auto& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

const OpInfo* TypeInfo::op(const std::string& opName) const {
  for (const auto& o : ops)
    if (o.name == opName) return &o;
  return nullptr;
}

Component* TypeInfo::instance() const {
  const FieldInfo* slot = field("Instance");
  // A field named Instance counts only if it is class-wide and holds a component; the getter below
  // is given no component to read from.
  if (!slot || !slot->classWide || slot->type.kind != FieldKind::Component) return nullptr;
  FieldValue v = slot->get(nullptr);
  return v.is<Component*>() ? v.as<Component*>() : nullptr;
}

bool parseOpArg(ArgKind kind, const std::string& text, OpArg& out) {
  out = OpArg{};
  out.kind = kind;
  switch (kind) {
    case ArgKind::None:
      return text.empty();
    case ArgKind::String:
      out.s = text;
      return true;
    case ArgKind::Int: {
      auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out.i);
      // Parsing stops at the first character that does not fit, so the end must be reached too:
      // "12abc" yields 12 but is refused. A number too large for an int is refused through ec.
      return ec == std::errc() && p == text.data() + text.size() && !text.empty();
    }
    case ArgKind::Float: {
      // Plain decimal numbers only: no leading spaces, no "nan" or "inf" from a scene or script.
      auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out.f);
      return ec == std::errc() && p == text.data() + text.size() && !text.empty() &&
             std::isfinite(out.f);
    }
  }
  return false;
}

const char* argKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      return "no argument";
    case ArgKind::Int:
      return "an int";
    case ArgKind::Float:
      return "a float";
    case ArgKind::String:
      return "a string";
  }
  return "?";
}

void TypeRegistry::add(const TypeInfo& info) {
  auto [it, inserted] = types_.emplace(info.name, &info);
  // Adding the same table again changes nothing; a different table under a name already taken is
  // an error.
  if (!inserted && it->second != &info)
    throw std::logic_error("two component classes registered as " + info.name);
}

const TypeInfo* TypeRegistry::find(const std::string& name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::names() const {
  std::vector<std::string> out;
  // The map is ordered by key, so the names come out sorted.
  for (const auto& [name, info] : types_)
    out.push_back(name);
  return out;
}

namespace {
// A function-local list: component files register while the program starts, in any order.
std::vector<const TypeInfo& (*)()>& linkedTypes() {
  static std::vector<const TypeInfo& (*)()> types;
  return types;
}
}  // namespace

bool linkComponentType(const TypeInfo& (*staticType)()) {
  // Only the pointer is kept here; the type table is not asked for until addLinkedTypes runs.
  linkedTypes().push_back(staticType);
  return true;
}

void addLinkedTypes(TypeRegistry& registry) {
  for (auto staticType : linkedTypes())
    registry.add(staticType());
}

}  // namespace engine

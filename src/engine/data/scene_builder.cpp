/*
 * Turns a scene file, and the files it includes, into objects and components in a Scene, in two
 * passes. buildFile parses the text and walks its object lists, creating objects and components on
 * the spot, noting their ids and setting field values aside in pending_. resolveFields, called
 * afterwards, converts those values and sets them; by then the ids are all known, so a reference
 * may point forwards. A Source (file and JSON pointer) goes along with the values, so that fail
 * can throw a SceneError naming the exact place. A throw undoes nothing: objects made so far stay
 * in the scene.
 */
#include "engine/data/scene_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_info.h"
#include "engine/core/world.h"
#include "engine/data/json_document.h"
#include "engine/log/printable.h"

namespace engine {

using nlohmann::json;

namespace {

// Bounds the recursion of buildObjects. Depth starts at 0 and grows by one for a list of children
// and for an include alike, so a list at depth 64 still loads and one at 65 is refused.
constexpr int kMaxDepth = 64;

// The key is escaped, so "a/b" under "/objects/3" gives "/objects/3/a~1b" and still reads as one
// step.
std::string at(const std::string& pointer, const std::string& key) {
  return pointer + jsonPointerStep(key);
}
std::string at(const std::string& pointer, std::size_t index) {
  return pointer + "/" + std::to_string(index);
}

// Include paths name files below the scene folder; nothing outside it can be reached.
bool safeRelativePath(const std::string& path) {
  // Joining a folder with an absolute path drops the folder, so a leading '/' has to be refused
  // before readFile joins the two.
  if (path.empty() || path.front() == '/') return false;
  for (const auto& part : std::filesystem::path(path))
    if (part == "..") return false;
  return true;
}

}  // namespace

std::string SceneError::text() const {
  // The pointer and the problem quote the file's own keys and values, which may hold any bytes.
  return printable(file) + ": " +
         (pointer.empty() ? std::string("(document)") : printable(pointer)) + ": " +
         printable(problem);
}

SceneBuilder::SceneBuilder(World& world, const SceneLoadOptions& options, Scene& scene)
    : world_(world), options_(options), scene_(scene) {}

// Throws, so it does not return. Callers count on that: the code after a failed check uses the
// value as if the check had passed.
void SceneBuilder::fail(const Source& where, const std::string& problem) const {
  throw SceneError{where.file, where.pointer, problem};
}

// Faults of the path itself are reported at `from`, the place that asked for the file; faults of
// the text are reported inside the file that was read.
std::shared_ptr<json> SceneBuilder::readFile(const std::string& file, const Source& from) {
  if (!safeRelativePath(file)) fail(from, "'" + file + "' is not a path inside the scene folder");
  std::error_code ec;
  // A folder opens as a stream too, and would then read as a file that is not JSON.
  if (std::filesystem::is_directory(options_.sceneRoot / file, ec))
    fail(from, "'" + file + "' is a folder, not a scene file");
  // Opening at the end lets tellg give the size, and binary mode keeps that size equal to the
  // bytes read. A failed tellg (-1) becomes a size of 0.
  std::ifstream in(options_.sceneRoot / file, std::ios::binary | std::ios::ate);
  if (!in) fail(from, "cannot read '" + file + "'");
  // One buffer of the file's size: a level's text is read whole, so no copies of it pile up
  // beside the parsed document.
  std::string text(static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())), '\0');
  in.seekg(0);
  // Asks for exactly the measured size, so a file that shrank in between is an error and not a
  // text padded with zero bytes.
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size())))
    fail(from, "cannot read '" + file + "'");
  auto read = readJsonDocument(text);
  if (auto* problem = std::get_if<JsonProblem>(&read))
    fail(Source{file, problem->pointer}, problem->problem);
  return std::make_shared<json>(std::move(std::get<json>(read)));
}

// The parsed document only has to live until buildObjects returns: that call consumes it in place,
// and what resolveFields needs later has been moved to pending_.
void SceneBuilder::buildFile(const std::string& file) {
  Source root{file, ""};
  for (const auto& open : includeStack_)
    if (open == file) fail(root, "includes itself (through " + includeStack_.front() + ")");
  if (includeStack_.size() >= kMaxDepth) fail(root, "includes nest too deep");
  auto doc = readFile(file, root);
  if (!doc->is_object()) fail(root, "a scene file must hold an object");
  checkFileKeys(*doc, file);
  if (!doc->contains("objects")) fail(root, "missing \"objects\"");
  // The stack holds the files open right now. Pushing before the walk lets an include further down
  // see a cycle; popping after it lets the same file be included again side by side.
  includeStack_.push_back(file);
  buildObjects((*doc)["objects"], nullptr, Source{file, "/objects"}, 0);
  includeStack_.pop_back();
}

void SceneBuilder::checkFileKeys(const json& doc, const std::string& file) const {
  for (const auto& [key, value] : doc.items())
    if (key != "name" && key != "objects") fail(Source{file, at("", key)}, "unknown key");
}

float SceneBuilder::floatOf(const json& number, const Source& where) const {
  // Past the float range a position or a speed would load as an infinity.
  double value = number.get<double>();
  // 1e39 is a valid double but lies past the largest float, about 3.4e38, so it is refused here.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
    fail(where, "the number " + number.dump() + " is beyond the range of a float");
  return static_cast<float>(value);
}

// The caller has already checked that `list` is an array and how long it may be. A bad element is
// reported under its own index, as in "/objects/0/position/2".
std::vector<float> SceneBuilder::numbersOf(const json& list, const Source& where) const {
  std::vector<float> out;
  out.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    Source item{where.file, at(where.pointer, i)};
    if (!list[i].is_number()) fail(item, "expected a number");
    out.push_back(floatOf(list[i], item));
  }
  return out;
}

// Each object's part of the document is let go once the object is built (its field values move
// to the pending list), so a big scene never holds its whole text as parsed JSON and as objects
// at once.
void SceneBuilder::buildObjects(json& list, GameObject* parent, const Source& where, int depth) {
  if (!list.is_array()) fail(where, "expected a list of objects");
  if (depth > kMaxDepth) fail(where, "objects nest too deep");
  for (std::size_t i = 0; i < list.size(); ++i) {
    Source item{where.file, at(where.pointer, i)};
    json& entry = list[i];
    if (entry.is_object() && entry.contains("include")) {
      // Other keys beside the include would have no object to apply to, since the entry makes none
      // of its own.
      if (entry.size() != 1) fail(item, "an include stands alone");
      const json& path = entry["include"];
      if (!path.is_string())
        fail(Source{item.file, at(item.pointer, "include")}, "expected a path");
      std::string file = path.get<std::string>();
      // Names are compared as text. If a.json includes "./a.json", the first round passes as a
      // different name and the second is caught, when "./a.json" turns up while already open.
      for (const auto& open : includeStack_)
        if (open == file) fail(item, "'" + file + "' includes itself");
      auto inc = readFile(file, Source{item.file, at(item.pointer, "include")});
      Source incRoot{file, ""};
      if (!inc->is_object() || !inc->contains("objects"))
        fail(incRoot, "an included file must hold {\"objects\": [...]}");
      checkFileKeys(*inc, file);
      includeStack_.push_back(file);
      // The included objects get the same parent as the entry, so they stand where the include
      // stood and no extra object is made around them.
      buildObjects((*inc)["objects"], parent, Source{file, "/objects"}, depth + 1);
      includeStack_.pop_back();
      continue;
    }
    buildObject(entry, parent, item, depth);
    // The slot is emptied, not erased, so the indexes of later entries still match the file in
    // error messages.
    entry = nullptr;
  }
}

void SceneBuilder::buildObject(json& obj, GameObject* parent, const Source& where, int depth) {
  if (!obj.is_object()) fail(where, "expected an object");
  static const char* known[] = {"id",       "name",  "tag",        "active",  "position",
                                "rotation", "scale", "components", "children"};
  // A misspelt key stops the load before the object is created, where otherwise its value would be
  // silently ignored.
  for (const auto& [key, value] : obj.items()) {
    bool ok = false;
    for (const char* k : known)
      ok = ok || key == k;
    if (!ok) fail(Source{where.file, at(where.pointer, key)}, "unknown key");
  }
  std::string name = "Object";
  if (obj.contains("name")) {
    if (!obj["name"].is_string())
      fail(Source{where.file, at(where.pointer, "name")}, "expected a string");
    name = obj["name"].get<std::string>();
  }
  GameObject& o = parent ? parent->createChild(name) : scene_.createRoot(name);
  if (obj.contains("tag")) {
    if (!obj["tag"].is_string())
      fail(Source{where.file, at(where.pointer, "tag")}, "expected a string");
    o.setTag(obj["tag"].get<std::string>());
  }
  if (obj.contains("active")) {
    if (!obj["active"].is_boolean())
      fail(Source{where.file, at(where.pointer, "active")}, "expected true or false");
    o.setActive(obj["active"].get<bool>());
  }
  applyPlacement(o, obj, where);
  // The id maps and pending_ keep plain pointers to what is built here, so objects and components
  // must stay alive and in place until resolveFields is done.
  registerId(obj, where, &o, nullptr);
  if (obj.contains("components"))
    buildComponents(o, obj["components"], Source{where.file, at(where.pointer, "components")});
  if (obj.contains("children"))
    buildObjects(obj["children"], &o, Source{where.file, at(where.pointer, "children")}, depth + 1);
}

void SceneBuilder::applyPlacement(GameObject& o, const json& obj, const Source& where) {
  // Reads obj[key] on a const document, which must not be done for an absent key; hence the
  // contains() check before each call. Equal bounds mean a fixed length, and only the rotation,
  // with 3 to 4, gets the other message.
  auto vec = [&](const char* key, std::size_t minN, std::size_t maxN) -> std::vector<float> {
    Source s{where.file, at(where.pointer, key)};
    const json& v = obj[key];
    if (!v.is_array() || v.size() < minN || v.size() > maxN)
      fail(s, minN == maxN ? "expected a list of " + std::to_string(minN) + " numbers"
                           : "expected 3 Euler angles or 4 quaternion numbers");
    return numbersOf(v, s);
  };
  if (obj.contains("position")) {
    auto p = vec("position", 3, 3);
    o.transform().setLocalPosition({p[0], p[1], p[2]});
  }
  if (obj.contains("rotation")) {
    auto r = vec("rotation", 3, 4);
    // Three numbers are taken as Euler angles; four fill the Quat in the order written, with no
    // normalising here.
    o.transform().setLocalRotation(r.size() == 3 ? Quat::euler({r[0], r[1], r[2]})
                                                 : Quat{r[0], r[1], r[2], r[3]});
  }
  if (obj.contains("scale")) {
    auto s = vec("scale", 3, 3);
    o.transform().setLocalScale({s[0], s[1], s[2]});
  }
}

// Called with either an object or a component, the other being null. The id is optional, but when
// present it must be a non-empty string.
void SceneBuilder::registerId(const json& holder, const Source& where, GameObject* object,
                              Component* component) {
  if (!holder.contains("id")) return;
  Source s{where.file, at(where.pointer, "id")};
  if (!holder["id"].is_string() || holder["id"].get<std::string>().empty())
    fail(s, "expected a non-empty string");
  std::string id = holder["id"].get<std::string>();
  // Objects and components share one set of ids across all included files. A component reference
  // looks among the components first, so an id used for both would hide the object. It also means
  // that a file containing ids can be included only once.
  if (objectIds_.count(id) || componentIds_.count(id)) fail(s, "duplicate id '" + id + "'");
  if (object) objectIds_[id] = object;
  if (component) componentIds_[id] = component;
}

void SceneBuilder::buildComponents(GameObject& object, json& list, const Source& where) {
  if (!list.is_array()) fail(where, "expected a list of components");
  for (std::size_t i = 0; i < list.size(); ++i) {
    Source item{where.file, at(where.pointer, i)};
    json& c = list[i];
    if (!c.is_object()) fail(item, "expected a component");
    for (const auto& [key, value] : c.items())
      if (key != "type" && key != "id" && key != "fields" && key != "enabled")
        fail(Source{item.file, at(item.pointer, key)}, "unknown key");
    if (!c.contains("type") || !c["type"].is_string()) fail(item, "missing \"type\"");
    std::string type = c["type"].get<std::string>();
    const TypeInfo* info = world_.types().find(type);
    if (!info)
      fail(Source{item.file, at(item.pointer, "type")}, "unknown component type '" + type + "'");
    Component& comp = object.addComponent(info->create());
    if (c.contains("enabled")) {
      if (!c["enabled"].is_boolean())
        fail(Source{item.file, at(item.pointer, "enabled")}, "expected true or false");
      comp.setEnabled(c["enabled"].get<bool>());
    }
    registerId(c, item, nullptr, &comp);
    if (c.contains("fields")) {
      Source fs{item.file, at(item.pointer, "fields")};
      if (!c["fields"].is_object()) fail(fs, "expected an object of field values");
      // Fields wait because a reference may name something further on: object 0 can refer to the
      // id of object 5, which does not exist yet. The Source is kept too, as the document will be
      // gone when a fault is found.
      pending_.push_back(PendingFields{&comp, std::move(c["fields"]), fs});
    }
  }
}

// Call once, after everything is built. Components are handled in the order they were created, but
// the fields of one component come in sorted key order, as the json object stores them, so a
// setter cannot rely on the order in the file.
void SceneBuilder::resolveFields() {
  for (const auto& p : pending_) {
    const TypeInfo& info = p.component->typeInfo();
    for (const auto& [name, value] : p.fields.items()) {
      Source s{p.where.file, at(p.where.pointer, name)};
      const FieldInfo* field = info.field(name);
      if (!field) fail(s, info.name + " has no field '" + name + "'");
      if (field->classWide)
        fail(s, info.name + "." + name + " is class-wide; scenes cannot set it");
      FieldValue v = convert(field->type, value, s);
      // The value already has the right type here; set can still refuse it by returning a message,
      // which is then reported at the field.
      std::string err = field->set(p.component, v);
      if (!err.empty()) fail(s, err);
    }
  }
}

FieldValue SceneBuilder::convert(const FieldType& type, const json& v, const Source& where) {
  switch (type.kind) {
    case FieldKind::Int:
      // A number written as 3.0 is a float to the parser and is refused, even though its value is
      // whole.
      if (!v.is_number_integer())
        fail(where, "expected an integer, got " + std::string(v.type_name()));
      // Numbers from 9223372036854775808 upwards fit only the unsigned type and would turn
      // negative in the int64_t below.
      if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT64_MAX))
        fail(where, "integer out of range");
      return FieldValue(v.get<int64_t>());
    case FieldKind::Float:
      if (!v.is_number()) fail(where, "expected a number, got " + std::string(v.type_name()));
      // Passing through float checks the range and rounds to float precision: 0.1 arrives as about
      // 0.100000001. Integers are accepted as well.
      return FieldValue(static_cast<double>(floatOf(v, where)));
    case FieldKind::Bool:
      if (!v.is_boolean()) fail(where, "expected true or false, got " + std::string(v.type_name()));
      return FieldValue(v.get<bool>());
    case FieldKind::String:
      if (!v.is_string()) fail(where, "expected a string, got " + std::string(v.type_name()));
      return FieldValue(v.get<std::string>());
    case FieldKind::Vec2:
    case FieldKind::Vec3:
    case FieldKind::Quat:
    case FieldKind::Color:
      return convertNumbers(type, v, where);
    case FieldKind::Object:
    case FieldKind::Component:
      return convertReference(type, v, where);
    case FieldKind::Clip:
      return convertClip(v, where);
    case FieldKind::List: {
      if (!v.is_array()) fail(where, "expected " + type.describe());
      FieldList list;
      // Each element goes through convert again with its own pointer, so lists of references or of
      // lists work, and a fault names the element.
      for (std::size_t i = 0; i < v.size(); ++i)
        list.push_back(convert(*type.element, v[i], Source{where.file, at(where.pointer, i)}));
      return FieldValue(std::move(list));
    }
  }
  fail(where, "unsupported field type");
}

FieldValue SceneBuilder::convertNumbers(const FieldType& type, const json& v,
                                        const Source& where) const {
  auto numbers = [&](std::size_t minN, std::size_t maxN) {
    if (!v.is_array() || v.size() < minN || v.size() > maxN)
      fail(where, "expected " + type.describe());
    return numbersOf(v, where);
  };
  if (type.kind == FieldKind::Vec2) {
    auto n = numbers(2, 2);
    return FieldValue(Vec2{n[0], n[1]});
  }
  if (type.kind == FieldKind::Vec3) {
    auto n = numbers(3, 3);
    return FieldValue(Vec3{n[0], n[1], n[2]});
  }
  // Only Quat and Color are left at this point, and both take three or four numbers.
  auto n = numbers(3, 4);
  if (type.kind == FieldKind::Quat)
    return FieldValue(n.size() == 3 ? Quat::euler({n[0], n[1], n[2]})
                                    : Quat{n[0], n[1], n[2], n[3]});
  // A missing fourth number becomes 1, so [1, 0, 0] gives Color{1, 0, 0, 1}. The values are not
  // clamped here.
  return FieldValue(Color{n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f});
}

FieldValue SceneBuilder::convertReference(const FieldType& type, const json& v,
                                          const Source& where) const {
  // An explicit null is a valid value and is passed on as an empty one, unlike an unknown id,
  // which is an error.
  if (v.is_null()) return FieldValue(std::monostate{});
  if (!v.is_object() || v.size() != 1 || !v.contains("ref") || !v["ref"].is_string())
    fail(where, "expected " + type.describe() + " or null");
  const std::string& id = v["ref"].get_ref<const std::string&>();
  // A component field may name the component itself or an object that carries one.
  if (type.kind == FieldKind::Component)
    if (auto c = componentIds_.find(id); c != componentIds_.end()) return FieldValue(c->second);
  // For a component field this hands over the object itself; picking the component on it is left
  // to the field's setter.
  auto it = objectIds_.find(id);
  if (it == objectIds_.end())
    fail(where, type.kind == FieldKind::Component ? "no object or component with id '" + id + "'"
                                                  : "no object with id '" + id + "'");
  return FieldValue(it->second);
}

FieldValue SceneBuilder::convertClip(const json& v, const Source& where) const {
  if (v.is_null()) return FieldValue(std::monostate{});
  if (!v.is_string()) fail(where, "expected an audio clip path");
  // The loader is optional. Without one, a scene still loads as long as its clip fields are null
  // or absent.
  if (!options_.loadClip) fail(where, "audio clips cannot be loaded here");
  std::string error;
  auto clip = options_.loadClip(v.get<std::string>(), error);
  if (!clip) fail(where, error.empty() ? "cannot load the clip" : error);
  return FieldValue(clip);
}

}  // namespace engine

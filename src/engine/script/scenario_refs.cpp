/*
 * Turns a reference's text into an object, component or field value, and writes text back into
 * fields. Every form that names a field ends in resolveField(), which reads the value, picks a
 * list element and follows a reference to its target. assign() takes that result, parses the new
 * text by the field's declared type and passes it to the setter. A ResolvedRef holds plain
 * pointers into the world, so use it before the scenes can change.
 */
#include "engine/script/scenario_refs.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/script/scenario_syntax.h"

namespace engine {
namespace {

// "slots[2]" gives "slots" and 2, and "slots" gives index -1, meaning the whole field. A closing
// bracket without an opening one, or a negative index, is refused.
bool splitIndex(const std::string& fieldPart, std::string& name, int& index) {
  index = -1;
  name = fieldPart;
  if (fieldPart.empty() || fieldPart.back() != ']') return true;
  auto open = fieldPart.rfind('[');
  if (open == std::string::npos) return false;
  name = fieldPart.substr(0, open);
  return ScenarioSyntax::integer(fieldPart.substr(open + 1, fieldPart.size() - open - 2), index) &&
         index >= 0;
}

bool splitNumbers(const std::string& text, std::vector<float>& out) {
  std::istringstream in(text);
  std::string word;
  double d;
  while (in >> word) {
    // The range is checked before the cast, since converting a double too large for float is
    // undefined. Numbers are appended, so `out` must come in empty.
    if (!ScenarioSyntax::number(word, d) || std::fabs(d) > std::numeric_limits<float>::max())
      return false;
    out.push_back(static_cast<float>(d));
  }
  return true;
}

void takeTarget(ResolvedRef& out) {
  if (out.value.is<GameObject*>()) {
    out.object = out.value.as<GameObject*>();
  } else if (out.value.is<Component*>()) {
    out.component = out.value.as<Component*>();
    // An unset component reference leaves the object null too, and callers report that as naming
    // no object.
    out.object = out.component ? &out.component->gameObject() : nullptr;
  }
}

}  // namespace

Component* ScenarioRefs::componentOn(const GameObject& object, const std::string& typeName) const {
  for (const auto& c : object.components())
    if (c->typeName() == typeName) return c.get();
  return nullptr;
}

Component* ScenarioRefs::firstOfType(const std::string& typeName, bool includeInactive) const {
  Component* found = nullptr;
  world_.forEachObject([&](GameObject& o) {
    // The walk goes on over the remaining objects after a hit; testing `found` first keeps the
    // earliest one.
    if (!found && (includeInactive || o.activeInHierarchy())) found = componentOn(o, typeName);
  });
  return found;
}

Component* ScenarioRefs::liveInstance(const TypeInfo& type) const {
  if (Component* c = type.instance()) return c;
  // Some classes publish themselves under a slot of another spelling; any class-wide reference
  // to their own type serves.
  for (const auto& f : type.fields) {
    if (!f.classWide || f.type.kind != FieldKind::Component || f.type.componentType != type.name)
      continue;
    // A class-wide field belongs to no instance, so it is read without an owner.
    FieldValue v = f.get(nullptr);
    if (v.is<Component*>() && v.as<Component*>()) return v.as<Component*>();
  }
  return firstOfType(type.name, true);
}

bool ScenarioRefs::resolve(const std::string& ref, ResolvedRef& out, std::string& error) const {
  // Cleared first so that a reused result keeps nothing from an earlier reference.
  out = ResolvedRef{};
  if (!ref.empty() && ref[0] == '#') return resolveNamed(ref, out, error);
  auto dot = ref.find('.');
  if (dot == std::string::npos) {
    error = "not a reference: " + ref;
    return false;
  }
  std::string typeName = ref.substr(0, dot);
  const TypeInfo* type = world_.types().find(typeName);
  if (!type) {
    error = "unknown component type " + typeName;
    return false;
  }
  // The instance may be null here; resolveField() still accepts that for class-wide fields.
  return resolveField(liveInstance(*type), *type, ref.substr(dot + 1), out, error);
}

bool ScenarioRefs::resolveNamed(const std::string& ref, ResolvedRef& out,
                                std::string& error) const {
  std::string name = ref.substr(1);
  // The whole text is tried as a name first, so an object with dots in its name can be found.
  if ((out.object = world_.findIncludingInactive(name))) return true;
  // Split from the right, so the object name may itself contain dots: "Panel.Menu.slots[2]" gives
  // object "Panel", type "Menu" and field "slots[2]". The search starts at the bracket to ignore
  // dots inside it. The test for 0 keeps `fieldDot - 1` from wrapping round and searching the
  // whole text.
  auto fieldDot = name.rfind('.', name.find('['));
  auto typeDot = fieldDot == std::string::npos || fieldDot == 0 ? std::string::npos
                                                                : name.rfind('.', fieldDot - 1);
  if (typeDot == std::string::npos) {
    error = "no object named " + name;
    return false;
  }
  std::string objectName = name.substr(0, typeDot);
  std::string typeName = name.substr(typeDot + 1, fieldDot - typeDot - 1);
  GameObject* object = world_.findIncludingInactive(objectName);
  const TypeInfo* type = world_.types().find(typeName);
  Component* owner = object ? componentOn(*object, typeName) : nullptr;
  if (!object || !type || !owner) {
    // An unknown type is reported in the same words as a component the object lacks.
    error = !object ? "no object named " + objectName
                    : "object " + objectName + " has no " + typeName + " component";
    return false;
  }
  return resolveField(owner, *type, name.substr(fieldDot + 1), out, error);
}

bool ScenarioRefs::resolveField(Component* owner, const TypeInfo& type,
                                const std::string& fieldPart, ResolvedRef& out,
                                std::string& error) const {
  std::string name;
  int index;
  const FieldInfo* field = splitIndex(fieldPart, name, index) ? type.field(name) : nullptr;
  if (!field) {
    error = type.name + " has no field " + fieldPart;
    return false;
  }
  if (!owner && !field->classWide) {
    error = "there is no " + type.name + " in the loaded scenes";
    return false;
  }
  out.owner = owner;
  out.field = field;
  out.index = index;
  out.value = field->get(owner);
  if (index >= 0) {
    // Indexing a field that holds no list also ends here, with the same message as an index past
    // the end.
    if (!out.value.is<FieldList>() || index >= static_cast<int>(out.value.as<FieldList>().size())) {
      error = type.name + "." + fieldPart + " is out of range";
      return false;
    }
    // The element is taken out before the assignment, because it lives inside the list that
    // `out.value` is about to drop.
    FieldValue element = out.value.as<FieldList>()[static_cast<std::size_t>(index)];
    out.value = std::move(element);
  }
  takeTarget(out);
  return true;
}

bool ScenarioRefs::parseValue(const FieldType& type, const std::string& text, FieldValue& out,
                              std::string& error) const {
  double d;
  int i;
  bool b;
  std::vector<float> n;
  switch (type.kind) {
    case FieldKind::Int:
      // The comma expression stores the value and then returns true; the other cases use the same
      // form.
      if (ScenarioSyntax::integer(text, i)) return out = FieldValue(int64_t{i}), true;
      break;
    case FieldKind::Float:
      if (ScenarioSyntax::number(text, d)) return out = FieldValue(d), true;
      break;
    case FieldKind::Bool:
      if (ScenarioSyntax::boolean(text, b)) return out = FieldValue(b), true;
      break;
    case FieldKind::String:
      return out = FieldValue(text), true;
    case FieldKind::Vec2:
      if (splitNumbers(text, n) && n.size() == 2) return out = FieldValue(Vec2{n[0], n[1]}), true;
      break;
    case FieldKind::Vec3:
      if (splitNumbers(text, n) && n.size() == 3)
        return out = FieldValue(Vec3{n[0], n[1], n[2]}), true;
      break;
    case FieldKind::Object:
    case FieldKind::Component:
      // "none" produces an empty value, which stands for clearing the reference.
      if (text == "none") return out = FieldValue(), true;
      if (text.size() > 1 && text[0] == '#') {
        GameObject* o = world_.findIncludingInactive(text.substr(1));
        // A component field gets the object here as well, so its setter has to accept an object.
        if (o) return out = FieldValue(o), true;
        error = "no object named " + text.substr(1);
        return false;
      }
      break;
    default:
      break;
  }
  error = "cannot read \"" + text + "\" as " + type.describe();
  return false;
}

bool ScenarioRefs::assign(const ResolvedRef& ref, const std::string& text,
                          std::string& error) const {
  if (!ref.field) {
    error = "names an object, not a field";
    return false;
  }
  // With an index the text is parsed as the list's element type, not as the list.
  const FieldType& type = ref.index >= 0 ? *ref.field->type.element : ref.field->type;
  FieldValue value;
  if (!parseValue(type, text, value, error)) return false;
  if (ref.index >= 0) {
    // The setter takes a whole value, so one element is changed in a copy of the list that is then
    // written back: "7" at index 1 turns 1, 2, 3 into 1, 7, 3. The list is read again here, and
    // at() throws if it has become too short since the reference was resolved.
    FieldValue whole = ref.field->get(ref.owner);
    FieldList list = whole.as<FieldList>();
    list.at(static_cast<std::size_t>(ref.index)) = std::move(value);
    value = FieldValue(std::move(list));
  }
  // The setter answers with an error text, and an empty one means success.
  error = ref.field->set(ref.owner, value);
  return error.empty();
}

}  // namespace engine

/*
 * Carries out scenario commands on the running world and reports failure as text rather than by
 * throwing it onward. Words are read by position, with word 0 the verb. References to objects and
 * fields go through ScenarioRefs, widgets through ScenarioWidgets, and the truck through the host.
 */
#include "engine/script/scenario_actions.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/script/scenario_host.h"
#include "engine/script/scenario_refs.h"
#include "engine/script/scenario_syntax.h"
#include "engine/script/scenario_widgets.h"

namespace engine {
namespace {

// The parse result is ignored, so this relies on the word having been checked as a number
// beforehand.
float number(const std::string& text) {
  double d = 0;
  ScenarioSyntax::number(text, d);
  return static_cast<float>(d);
}

// Splits at the first dot, so "A.b.c" gives "A" and "b.c". With no dot, npos + 1 wraps to 0 and
// both parts get the whole text.
void splitOperation(const std::string& text, std::string& type, std::string& op) {
  auto dot = text.find('.');
  type = text.substr(0, dot);
  op = text.substr(dot + 1);
}

}  // namespace

std::string ScenarioActions::tap(const ScenarioCommand& c) {
  std::string type, op;
  splitOperation(c.at(1), type, op);
  return ScenarioWidgets::tap(host_.world(), type, op, c.size() > 2 ? c.at(2) : "");
}

// Looks up the type, then the operation, then parses the argument, and only then seeks a live
// instance, so a misspelt command is reported as such even when no such component is loaded.
std::string ScenarioActions::call(const ScenarioCommand& c) {
  std::string typeName, opName;
  splitOperation(c.at(1), typeName, opName);
  World& world = host_.world();
  const TypeInfo* type = world.types().find(typeName);
  if (!type) return "unknown component type " + typeName;
  const OpInfo* op = type->op(opName);
  if (!op) return typeName + " has no operation " + opName;
  std::string text = c.size() > 2 ? c.at(2) : "";
  OpArg arg;
  if (!parseOpArg(op->arg, text, arg))
    return opName + " takes " + argKindName(op->arg) +
           (text.empty() ? "" : ", not \"" + text + "\"");
  Component* target = ScenarioRefs(world).liveInstance(*type);
  if (!target) return "there is no " + typeName + " in the loaded scenes";
  // An operation that throws is caught by the guard and comes back as a false result, so the
  // scenario gets a message instead of the exception.
  bool ran = world.guard(target, "scenario call " + c.at(1), [&] { op->call(*target, arg); });
  return ran ? "" : "the operation threw (see the error line in the log)";
}

std::string ScenarioActions::slide(const ScenarioCommand& c) {
  ResolvedRef ref;
  std::string error;
  if (!ScenarioRefs(host_.world()).resolve(c.at(1), ref, error)) return error;
  if (!ScenarioWidgets::slide(ref.object, ref.component, number(c.at(2))))
    return c.at(1) + " is not a slider";
  return {};
}

// The || keeps the order: assign runs only once resolve has filled ref, and whichever fails leaves
// its reason in error.
std::string ScenarioActions::set(const ScenarioCommand& c) {
  ScenarioRefs refs(host_.world());
  ResolvedRef ref;
  std::string error;
  if (!refs.resolve(c.at(1), ref, error) || !refs.assign(ref, c.at(2), error)) return error;
  return {};
}

// The brake word is optional and counts as 0. The host's own reason is preferred, with a general
// one when it gives none.
std::string ScenarioActions::drive(const ScenarioCommand& c) {
  float brake = c.size() > 3 ? number(c.at(3)) : 0.0f;
  std::string error;
  if (!host_.drive(number(c.at(1)), number(c.at(2)), brake, error))
    return error.empty() ? "the truck cannot be driven" : error;
  return {};
}

std::string ScenarioActions::teleport(const ScenarioCommand& c) {
  Vec3 target;
  std::string error;
  if (!teleportTarget(c, target, error)) return error;
  if (!host_.teleportPlayer(target, error))
    return error.empty() ? "there is no player truck" : error;
  return {};
}

// Six words are coordinates, as in "teleport player to 1 2 3". Otherwise word 3 is "tag" or
// "type", with the name in word 4, or is itself a reference. Where several objects share a tag,
// the first listed is taken.
bool ScenarioActions::teleportTarget(const ScenarioCommand& c, Vec3& out, std::string& error) {
  World& world = host_.world();
  const std::string& how = c.at(3);
  if (c.size() == 6) {
    out = {number(c.at(3)), number(c.at(4)), number(c.at(5))};
    return true;
  }
  GameObject* object = nullptr;
  if (how == "tag") {
    auto tagged = world.findAllWithTag(c.at(4));
    object = tagged.empty() ? nullptr : tagged.front();
    if (!object) error = "no active object tagged " + c.at(4);
  } else if (how == "type") {
    Component* first = ScenarioRefs(world).firstOfType(c.at(4), false);
    object = first ? &first->gameObject() : nullptr;
    if (!object) error = "no active object carries a " + c.at(4);
  } else {
    ResolvedRef ref;
    if (!ScenarioRefs(world).resolve(how, ref, error)) return false;
    // A reference may lead to a bare Vec3 with no object behind it; that value is the destination
    // itself.
    if (!ref.object && ref.value.is<Vec3>()) return out = ref.value.as<Vec3>(), true;
    object = ref.object;
    if (!object) error = how + " names no place";
  }
  if (object) out = object->transform().position();
  return object != nullptr;
}

}  // namespace engine

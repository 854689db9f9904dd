/*
 * Turns a click into a guarded call of a named operation, along with any listeners added from
 * code. click() checks that the button may be pressed, tells the UiSystem, runs the listeners and
 * then hands over to callBinding(), which finds the component, parses the text argument and makes
 * the call. A binding that cannot be resolved is logged and makes the click return false.
 */
#include "engine/ui/button.h"

#include <fmt/format.h>

#include "engine/core/world.h"
#include "engine/ui/ui_binding.h"
#include "engine/ui/ui_system.h"

namespace engine {

RIGWAY_REGISTER_COMPONENT(Button)

void Button::describe(TypeBuilder<Button>& t) {
  t.field("target", &Button::target);
  t.field("targetType", &Button::targetType);
  t.field("method", &Button::method);
  t.field("argument", &Button::argument);
  t.field("interactable", &Button::interactable);
  t.field("focusable", &Button::focusable);
  t.field("cancel", &Button::cancel);
  t.field("firstFocus", &Button::firstFocus);
  t.field("firstFocusWhileShown", &Button::firstFocusWhileShown);
  t.field("navUp", &Button::navUp);
  t.field("navDown", &Button::navDown);
  t.field("navLeft", &Button::navLeft);
  t.field("navRight", &Button::navRight);
  t.field("hasFocus", &Button::hasFocus_);
  t.op("Click", &Button::Click);
}

// One filled field is enough, so a half-written binding is reported as an error instead of being
// passed over.
bool Button::hasBinding() const {
  return target || !targetType.empty() || !method.empty();
}

bool Button::click() {
  const std::string& name = gameObject().name();
  if (!interactable || !isActiveAndEnabled()) {
    world().log().infof("button '{}' is not interactable now; the click is ignored", name);
    return false;
  }
  if (auto* ui = world().service<UiSystem>()) ui->heardClick(*this);
  bool ok = true;
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    // The guard stands before `&& ok`, so a listener that fails does not keep the later ones from
    // running.
    ok = world().guard(this, "click listener", [&] { listeners_[i](); }) && ok;
  }
  // A button with listeners alone skips the binding. One with neither still goes in, so that
  // pressing it logs "no target object" rather than doing nothing unnoticed.
  if (hasBinding() || listeners_.empty()) ok = callBinding() && ok;
  return ok;
}

bool Button::callBinding() {
  const std::string& name = gameObject().name();
  BoundOp bound;
  std::string error =
      target ? resolveBinding(target.get(), targetType, method, bound) : resolveInstance(bound);
  OpArg arg;
  // bound.op may be read only once the binding has resolved, hence the test of the error first.
  if (error.empty() && !parseOpArg(bound.op->arg, argument, arg)) {
    error = fmt::format("argument '{}' does not fit {}.{}, which takes {}", argument, targetType,
                        method, argKindName(bound.op->arg));
  }
  if (!error.empty()) {
    world().log().errorf("button '{}': {}", name, error);
    return false;
  }
  return world().guard(bound.component, fmt::format("button '{}' -> {}", name, method),
                       [&] { bound.op->call(*bound.component, arg); });
}

// A button without a target object speaks to the live instance of its type: a notice that
// outlives its scene can offer its close to whichever controller is loaded now.
std::string Button::resolveInstance(BoundOp& out) {
  const TypeInfo* type = targetType.empty() ? nullptr : world().types().find(targetType);
  // An unknown type name and a type without a live instance both end as null here and share one
  // message.
  Component* instance = type ? type->instance() : nullptr;
  if (!instance) {
    out = {};
    return targetType.empty() ? "no target object" : "no live " + targetType + " to call";
  }
  // From here the lookup is the same as for a button with a target, using the object that carries
  // the instance.
  return resolveBinding(&instance->gameObject(), targetType, method, out);
}

bool Button::boundTo(const std::string& type, const std::string& op, const std::string& arg) const {
  return targetType == type && method == op && argument == arg;
}

void Button::addListener(std::function<void()> listener) {
  if (listener) listeners_.push_back(std::move(listener));
}

// Cleared here so that a button hidden while pressed or focused does not show that state when it
// comes back.
void Button::OnDisable() {
  hovered_ = false;
  pressed_ = false;
  hasFocus_ = false;
}

}  // namespace engine

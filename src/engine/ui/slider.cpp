/*
 * Holds a number within a range and passes changes to an operation named in scene data. Fingers
 * come in through setNormalizedValue and code through setValue, which clamps, stores, tells the
 * UiSystem and then notifies; setValueWithoutNotify stops after storing. Reads clamp again,
 * because the public range fields may change after the value was stored.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/world.h"
#include "engine/ui/ui_binding.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/unit_interval.h"

namespace engine {

RIGWAY_REGISTER_COMPONENT(Slider)

void Slider::describe(TypeBuilder<Slider>& t) {
  t.field("value", &Slider::value_);
  t.field("minValue", &Slider::minValue);
  t.field("maxValue", &Slider::maxValue);
  t.field("target", &Slider::target);
  t.field("targetType", &Slider::targetType);
  t.field("method", &Slider::method);
  t.field("interactable", &Slider::interactable);
  t.field("focusable", &Slider::focusable);
  t.field("hasFocus", &Slider::hasFocus_);
  t.op("SetValue", &Slider::SetValue);
}

float Slider::clampToRange(float v) const {
  // Sorting the ends lets a range be written backwards, and std::clamp requires lo not to exceed
  // hi. Infinity and NaN become the low end.
  float lo = std::min(minValue, maxValue);
  float hi = std::max(minValue, maxValue);
  if (!std::isfinite(v)) return lo;
  return std::clamp(v, lo, hi);
}

float Slider::value() const {
  return clampToRange(value_);
}

void Slider::Awake() {
  value_ = value();
}

void Slider::setValue(float v) {
  float next = clampToRange(v);
  // Compared with the clamped value: at the top of its range, a slider pushed further up notifies
  // nobody.
  if (next == value()) return;
  value_ = next;
  if (auto* ui = world().service<UiSystem>()) ui->heardSlide(*this);
  notify();
}

void Slider::setValueWithoutNotify(float v) {
  value_ = clampToRange(v);
}

// A backwards range still runs 0 to 1 from minValue: from 10 to 0, the value 7.5 gives 0.25. An
// empty range gives 0 instead of dividing by zero.
float Slider::normalizedValue() const {
  float span = maxValue - minValue;
  return span == 0 ? 0.0f : (value() - minValue) / span;
}

void Slider::setNormalizedValue(float t) {
  setValue(minValue + (maxValue - minValue) * UnitInterval::clamp(t));
}

void Slider::notify() {
  // A slider nobody listens to is fine; a half-written binding is a scene mistake.
  if (!target && targetType.empty() && method.empty()) return;
  const std::string& name = gameObject().name();
  BoundOp bound;
  std::string error = resolveBinding(target.get(), targetType, method, bound);
  // The error test must come first, since bound.op is null when the binding failed.
  if (error.empty() && bound.op->arg != ArgKind::None && bound.op->arg != ArgKind::Float) {
    error = fmt::format("{}.{} takes {}; a slider passes a float or nothing", targetType, method,
                        argKindName(bound.op->arg));
  }
  if (!error.empty()) {
    world().log().errorf("slider '{}': {}", name, error);
    return;
  }
  OpArg arg;
  arg.kind = bound.op->arg;
  arg.f = value();
  world().guard(bound.component, fmt::format("slider '{}' -> {}", name, method),
                [&] { bound.op->call(*bound.component, arg); });
}

}  // namespace engine

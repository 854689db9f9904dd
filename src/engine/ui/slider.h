// A horizontal slider (volume, sensitivity). Its change notification is an operation by name on
// a target component, taking no argument or the new value as a float; it runs only when the
// value really changes, whether a finger or code moved it.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/live.h"
#include "engine/data/type_builder.h"

namespace engine {

class Slider : public Component {
  RIGWAY_COMPONENT(Slider)
 public:
  static void describe(TypeBuilder<Slider>& t);

  float minValue = 0;
  float maxValue = 1;
  Live<GameObject> target;
  std::string targetType;
  std::string method;
  bool interactable = true;
  // Whether a game controller's focus may rest here (left and right then move it).
  bool focusable = true;

  // Always within the range, whatever the scene held.
  float value() const;
  // Clamps to the range; notifies when the value changed.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  void SetValue(float v) { setValue(v); }

  // 0..1 along the track.
  float normalizedValue() const;
  void setNormalizedValue(float t);

  bool hasFocus() const { return hasFocus_; }

  void Awake() override;
  void OnDisable() override { hasFocus_ = false; }

 private:
  friend class FocusNavigator;

  float clampToRange(float v) const;
  void notify();

  // Scene data sets this directly and without notification; the range may arrive after it.
  float value_ = 0;
  bool hasFocus_ = false;
};

}  // namespace engine

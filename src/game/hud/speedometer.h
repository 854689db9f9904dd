// The driving HUD's speedometer: a needle turned over the dial's scale and the speed in figures,
// for the truck the player drives now. The needle eases towards the speed the way a real one
// lags, so bumps do not make it flicker.
#pragma once

#include "engine/core/component.h"
#include "engine/core/live.h"
#include "engine/data/type_builder.h"

namespace engine {
class Text;
}

namespace game {

class Speedometer : public engine::Component {
  RIGWAY_COMPONENT(Speedometer)
 public:
  static void describe(engine::TypeBuilder<Speedometer>& t);

  engine::Live<engine::GameObject> needle;
  engine::Live<engine::Text> speedText;
  float topSpeed = 140;  // km/h at the end of the scale
  float sweep = 135;     // degrees of the scale either side of straight up

  // km/h the dial shows now.
  float shownSpeed() const { return shown_; }
  // Degrees the needle is turned clockwise from straight up for `kmh`.
  float needleAngle(float kmh) const;

  void Update() override;

 private:
  float shown_ = 0;
};

}  // namespace game

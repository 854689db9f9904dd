// The sky over a scene and the air between the camera and the horizon: a gradient from the
// horizon to the zenith with the sun and drifting clouds in it, the ambient light that the sky
// and the ground give the shaded sides of things, and the haze that fades the distance into the
// horizon colour. The renderer uses the first enabled one; without one it clears to the camera's
// colour and lights with the sun's ambient alone.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"

namespace engine {

class Sky : public Component {
  RIGWAY_COMPONENT(Sky)
 public:
  static void describe(TypeBuilder<Sky>& t);

  Color zenithColor{0.24f, 0.47f, 0.85f, 1};
  Color horizonColor{0.74f, 0.84f, 0.94f, 1};
  // Light on faces turned up to the sky and down to the ground.
  Color skyAmbient{0.42f, 0.48f, 0.58f, 1};
  Color groundAmbient{0.30f, 0.28f, 0.24f, 1};
  // Metres from the camera where the haze begins and where it hides everything.
  float fogStart = 90;
  float fogEnd = 650;
  // 0 clear, 1 overcast.
  float cloudCover = 0.45f;
  // Metres per second the clouds drift, along +X.
  float cloudSpeed = 4;
  std::string cloudTexture = "textures/clouds.png";

  static Sky* main(const World& world);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine

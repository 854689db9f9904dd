// The widgets the sandbox networks draw with: the ad layers (canvases above every canvas of the
// game), a banner with its test-ad marking, and the full-screen ad screen with its title,
// countdown and buttons. The ad layer is laid out in the phone's density-independent units, on
// a landscape screen of kLayerWidth x kLayerHeight.
#pragma once

#include <string>

#include "engine/core/live.h"
#include "kits/ads/ad_types.h"

namespace engine {
class GameObject;
class Text;
class World;
}  // namespace engine

namespace kits {

inline constexpr float kLayerWidth = 960;
inline constexpr float kLayerHeight = 540;
inline constexpr int kBannerLayerOrder = 1000;
inline constexpr int kFullScreenLayerOrder = 1100;

// The adaptive banner's height on the ad layer.
float adaptiveBannerHeight();

// A canvas object of the persistent scene.
engine::GameObject& makeAdLayer(engine::World& world, const std::string& name, int sortOrder);

// A hidden banner under `layer`, at its position in its size.
engine::GameObject& makeBannerWidget(engine::World& world, engine::GameObject& layer,
                                     const std::string& unitId, AdSize size, AdPosition position);

struct AdScreenWidgets {
  engine::Live<engine::GameObject> root;
  engine::Live<engine::Text> title;
  engine::Live<engine::Text> detail;
  engine::Live<engine::Text> countdown;
  engine::Live<engine::Text> closeLabel;
};

// The full-screen ad screen, hidden, on its own layer; its buttons call SandboxAdScreen.
AdScreenWidgets makeAdScreen(engine::World& world);

}  // namespace kits

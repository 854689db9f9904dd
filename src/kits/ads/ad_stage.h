// The screen the sandbox networks share: their banners on one layer above every canvas of the
// game, and at most one full-screen ad on a layer above that, with its countdown when it is a
// video. While a full-screen ad is up the game can be paused (its time and its sounds) until the
// ad closes; the primary network's pause-while-full-screen switch decides. The countdown counts
// the engine's unscaled time, since game time stands still under the ad.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/live.h"
#include "engine/core/system.h"
#include "kits/ads/ad_host.h"
#include "kits/ads/ad_widgets.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace kits {

class AdStage : public engine::System, public engine::Trackable {
 public:
  struct Presentation {
    FullScreenKind kind = FullScreenKind::None;
    std::string title;
    std::string detail;
    // A video's length; 0 for an ad that only waits to be closed.
    double videoSeconds = 0;
    AdHost::ShowCallbacks callbacks;
  };

  explicit AdStage(engine::World& world);
  ~AdStage() override;

  // Banners, by the banner's id.
  void placeBanner(uint64_t id, const std::string& unitId, AdSize size, AdPosition position,
                   bool visible);
  void removeBanner(uint64_t id);
  engine::GameObject* bannerObject(uint64_t id) const;

  // False when a full-screen ad is up already.
  bool present(Presentation presentation);
  FullScreenKind showing() const { return current_.kind; }
  bool videoAtEnd() const { return reachedEnd_; }
  // The close button: the ad goes; a video closed before its end earns nothing.
  void close();
  // The rest of the video at once (it earns its reward), then the close button.
  void playToEnd();
  void click();
  void setPauseWhileShowing(bool on) { pauseWhileShowing_ = on; }
  bool pauseWhileShowing() const { return pauseWhileShowing_; }
  engine::GameObject* screenObject() const { return screen_.root.get(); }

  void onLateUpdate(engine::World& world) override;

  // A fresh start of the game: every banner and the ad on screen go without a word to anyone.
  void restart();

 private:
  engine::GameObject& bannerLayer();
  void ensureScreen();
  void reachEnd();
  void refreshCountdown();
  void holdGame(bool hold);

  engine::World& world_;
  engine::Live<engine::GameObject> bannerLayer_;
  std::map<uint64_t, engine::Live<engine::GameObject>> banners_;
  AdScreenWidgets screen_;
  Presentation current_;
  double shownAt_ = 0;
  bool reachedEnd_ = false;
  bool pauseWhileShowing_ = false;
  bool holding_ = false;
};

}  // namespace kits

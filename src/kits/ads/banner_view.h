// A banner of the primary network: made for a unit, a size and a screen position, then loaded
// once with a request. A loaded banner stays hidden until it is shown; a banner shown before its
// load appears when the load fills. Destroyed, it leaves the screen for good.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "kits/ads/ad_host.h"
#include "kits/common/listener_list.h"

namespace kits {

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  BannerView(AdHost& host, uint64_t id, std::string unitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  void loadAd(const AdRequest& request);
  void show();
  void hide();
  void destroy();

  uint64_t id() const { return id_; }
  const std::string& unitId() const { return unitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  bool loaded() const { return loaded_; }
  bool showRequested() const { return shown_; }
  bool destroyed() const { return destroyed_; }
  // On screen: loaded, shown and not destroyed.
  bool visible() const { return loaded_ && shown_ && !destroyed_; }

  ListenerList<> onLoaded;
  ListenerList<const AdError&> onFailedToLoad;

  // The network's answer to loadAd.
  void loadFinished(const std::optional<AdError>& error);

 private:
  void changed();

  engine::Live<AdHost> host_;
  uint64_t id_;
  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  bool loading_ = false;
  bool loaded_ = false;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace kits

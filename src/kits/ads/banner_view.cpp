/*
 * Keeps a banner's load and visibility state and passes every change on to its host. The host
 * answers a load through loadFinished. Destroying is final: later calls and a late answer have no
 * visible effect.
 */
#include "kits/ads/banner_view.h"

namespace kits {

BannerView::BannerView(AdHost& host, uint64_t id, std::string unitId, AdSize size,
                       AdPosition position)
    : host_(&host), id_(id), unitId_(std::move(unitId)), size_(size), position_(position) {}

BannerView::~BannerView() {
  // Runs after destroy() as well, so the host can be told of the same id twice.
  if (AdHost* host = host_.get()) host->bannerGone(id_);
}

void BannerView::loadAd(const AdRequest& request) {
  AdHost* host = host_.get();
  if (!host || destroyed_ || loading_) return;
  // Set before the host is called, so an answer given at once can clear it.
  loading_ = true;
  host->loadBanner(shared_from_this(), request);
}

void BannerView::loadFinished(const std::optional<AdError>& error) {
  loading_ = false;
  if (destroyed_) return;
  if (error) {
    onFailedToLoad.raise(*error);
    return;
  }
  loaded_ = true;
  changed();
  onLoaded.raise();
}

void BannerView::show() {
  if (destroyed_) return;
  shown_ = true;
  changed();
}

void BannerView::hide() {
  if (destroyed_) return;
  shown_ = false;
  changed();
}

void BannerView::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (AdHost* host = host_.get()) host->bannerGone(id_);
}

void BannerView::changed() {
  if (AdHost* host = host_.get()) host->bannerChanged(*this);
}

}  // namespace kits

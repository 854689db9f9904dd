/*
 * Turns the ad types' codes and enums into values and texts that can be used directly. Input
 * outside the known range gets a default instead of an error.
 */
#include "kits/ads/ad_types.h"

namespace kits {

AdPosition adPositionFromCode(int code) {
  // The range is checked before the cast: 6 gives Center, while 7 and -1 give Top. Center must
  // stay the last enumerator for this bound to hold.
  if (code < 0 || code > static_cast<int>(AdPosition::Center)) return AdPosition::Top;
  return static_cast<AdPosition>(code);
}

const char* adPositionName(AdPosition position) {
  switch (position) {
    case AdPosition::Top:
      return "top";
    case AdPosition::Bottom:
      return "bottom";
    case AdPosition::TopLeft:
      return "top left";
    case AdPosition::TopRight:
      return "top right";
    case AdPosition::BottomLeft:
      return "bottom left";
    case AdPosition::BottomRight:
      return "bottom right";
    case AdPosition::Center:
      return "centre";
  }
  // Reached only by a value that matches no enumerator, and agrees with the default of
  // adPositionFromCode.
  return "top";
}

std::string AdError::text() const {
  return "Code " + std::to_string(code) + ": " + message;
}

const char* appStateName(AppState state) {
  return state == AppState::Foreground ? "Foreground" : "Background";
}

const char* fullScreenKindName(FullScreenKind kind) {
  switch (kind) {
    case FullScreenKind::None:
      return "none";
    case FullScreenKind::Interstitial:
      return "interstitial";
    case FullScreenKind::Rewarded:
      return "rewarded";
    case FullScreenKind::AppOpen:
      return "appopen";
  }
  return "none";
}

}  // namespace kits

// The small types of the ad networks' interfaces: screen positions and sizes of banners, the
// request and its configuration, errors, rewards, paid values and the application's state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kits {

// The position codes the game stores in its settings.
enum class AdPosition { Top = 0, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
// A code outside 0..6 reads as the top of the screen.
AdPosition adPositionFromCode(int code);
const char* adPositionName(AdPosition position);

enum class AdSizeKind { Standard, MediumRectangle, AdaptiveFullWidth };

// Banner sizes in the ad layer's units (the phone's density-independent pixels); the adaptive
// banner takes the whole width and a height that suits the screen.
struct AdSize {
  AdSizeKind kind = AdSizeKind::Standard;
  float width = 320;
  float height = 50;

  static AdSize standard() { return {AdSizeKind::Standard, 320, 50}; }
  static AdSize mediumRectangle() { return {AdSizeKind::MediumRectangle, 300, 250}; }
  static AdSize adaptiveFullWidth() { return {AdSizeKind::AdaptiveFullWidth, 0, 0}; }
};

struct AdRequest {
  std::vector<std::string> keywords;
};

enum class ChildDirectedTreatment { Unspecified, Yes, No };

struct RequestConfiguration {
  ChildDirectedTreatment childDirected = ChildDirectedTreatment::Unspecified;
  bool sameAppKeyEnabled = false;
};

struct AdError {
  enum Code {
    kInternal = 0,
    kInvalidRequest = 1,
    kNetwork = 2,
    kNoFill = 3,
    kAlreadyShowing = 4,
    kAlreadyUsed = 5,
    kNotReady = 6,
  };
  int code = kInternal;
  std::string message;

  // "Code 3: No fill.", as the networks print their errors.
  std::string text() const;
};

struct Reward {
  std::string type;
  double amount = 0;
};

// What an ad earned, in micros of the currency.
struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
};

enum class AppState { Foreground, Background };
const char* appStateName(AppState state);

enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait };

// Which full-screen ad is on screen.
enum class FullScreenKind { None, Interstitial, Rewarded, AppOpen };
const char* fullScreenKindName(FullScreenKind kind);

}  // namespace kits

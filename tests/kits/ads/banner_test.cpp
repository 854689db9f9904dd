/*
 * Takes sandbox banners through loading, showing, hiding, failing and destruction, and judges them
 * both by what the view reports and by what the widget tree draws. A test creates a banner on the
 * primary network, starts its load and steps the world until the latency has passed. The stage
 * then leads from the banner's id to its widget, whose screen rectangle the placement cases
 * compare in pixels. The fill-rate test at the end needs no world.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/support/param_name.h"
#include "kits/ads/ads_fixture.h"

namespace {

using kits::AdPosition;
using kits::AdSize;

class SandboxBanner : public kits_test::AdsFixture {
 protected:
  // The one-second run outlasts the fixture's 0.5 s latency, so the load has answered on return.
  // The banner is still hidden: the caller has to show it before looking at the screen.
  std::shared_ptr<kits::BannerView> loadedBanner(AdSize size = AdSize::standard(),
                                                 AdPosition position = AdPosition::Top) {
    auto banner = network->createBanner("unit-banner", size, position);
    banner->loadAd({});
    run(1);
    return banner;
  }
  engine::GameObject* widgetOf(const kits::BannerView& banner) {
    return stage->bannerObject(banner.id());
  }
};

TEST_F(SandboxBanner, ALoadedBannerStaysHiddenUntilShownAndHidesAgain) {
  auto banner = network->createBanner("unit-banner", AdSize::standard(), AdPosition::Top);
  ASSERT_NE(widgetOf(*banner), nullptr) << "the widget exists, hidden, from the start";
  bool loaded = false;
  banner->onLoaded.add([&] { loaded = true; });
  banner->loadAd({});
  // An answer can only arrive in a frame, so it may come up to one frame late; the tiny extra term
  // absorbs rounding.
  EXPECT_NEAR(timeUntil([&] { return loaded; }), 0.5, kFrame + 1e-9);
  EXPECT_FALSE(banner->visible());
  EXPECT_FALSE(drawn(widgetOf(*banner)));
  banner->show();
  EXPECT_TRUE(banner->visible());
  EXPECT_TRUE(drawn(widgetOf(*banner)));
  banner->hide();
  EXPECT_FALSE(drawn(widgetOf(*banner)));
}

TEST_F(SandboxBanner, ABannerShownBeforeItsLoadAppearsWhenItFills) {
  auto banner = network->createBanner("unit-banner", AdSize::standard(), AdPosition::Bottom);
  banner->show();
  banner->loadAd({});
  // No frame has run since the load began, so the request to show is remembered but has nothing to
  // show yet.
  EXPECT_FALSE(banner->visible());
  run(1);
  EXPECT_TRUE(banner->visible());
}

// Each case breaks one condition (fill share, network or unit) and leaves the other two good, so
// the error text points to a single cause.
struct FailureCase {
  const char* name;
  const char* unit;
  double fill;
  bool online;
  const char* error;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type.
void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name;
}
class SandboxBannerFailure : public SandboxBanner,
                             public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SandboxBannerFailure, IsReportedWithTheErrorTextAndNeverShows) {
  const FailureCase& c = GetParam();
  network->settings().fill = c.fill;
  device->forceNetwork(c.online);
  auto banner = network->createBanner(c.unit, AdSize::standard(), AdPosition::Top);
  std::string error;
  banner->onFailedToLoad.add([&](const kits::AdError& e) { error = e.text(); });
  // Shown before the load, this banner would appear as soon as it filled; without this call,
  // staying hidden would prove nothing about the failure.
  banner->show();
  banner->loadAd({});
  run(1);
  EXPECT_EQ(error, c.error);
  EXPECT_FALSE(banner->visible());
  EXPECT_FALSE(drawn(widgetOf(*banner)));
}

INSTANTIATE_TEST_SUITE_P(
    Loads, SandboxBannerFailure,
    ::testing::Values(FailureCase{"no fill", "unit", 0, true, "Code 3: No fill."},
                      FailureCase{"offline", "unit", 1, false, "Code 2: Network error."},
                      FailureCase{"no unit", "", 1, true, "Code 1: Invalid ad unit ID."}),
    game_test::PrintedName());

TEST_F(SandboxBanner, ADestroyedBannerLeavesTheScreenForGood) {
  auto banner = loadedBanner();
  banner->show();
  // The handle is taken before the destroy because it can still be asked afterwards whether the
  // object lives, which a plain pointer cannot.
  engine::Live<engine::GameObject> widget = widgetOf(*banner);
  banner->destroy();
  frame();
  EXPECT_FALSE(widget) << "its widget goes at the end of the frame";
  // The view outlives its widget through the shared pointer, and a late show on it has no effect.
  banner->show();
  EXPECT_FALSE(banner->visible());
}

TEST_F(SandboxBanner, CarriesAClearTestAdMarking) {
  auto banner = loadedBanner();
  banner->show();
  bool marked = false;
  // The search covers the collected widgets rather than the world's objects, so a label that
  // exists without being drawn does not count.
  for (const auto& e : engine::collectWidgets(world))
    if (e.object->name() == "Test ad label") marked = true;
  EXPECT_TRUE(marked);
}

// Pixels on the 1920 x 1080 screen: the ad layer's units are two pixels each.
struct PlacementCase {
  int code;
  AdSize size;
  engine::UiRect pixels;
};
void PrintTo(const PlacementCase& c, std::ostream* os) {
  *os << "code " << c.code << " " << kits::adPositionName(kits::adPositionFromCode(c.code)) << " "
      << (c.size.kind == kits::AdSizeKind::Standard          ? "standard"
          : c.size.kind == kits::AdSizeKind::MediumRectangle ? "rectangle"
                                                             : "adaptive");
}
class SandboxBannerPlacement : public SandboxBanner,
                               public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SandboxBannerPlacement, SitsAtItsPositionCodeInItsSize) {
  const PlacementCase& c = GetParam();
  auto banner = loadedBanner(c.size, kits::adPositionFromCode(c.code));
  banner->show();
  engine::UiRect r = screenRectOf(widgetOf(*banner));
  EXPECT_NEAR(r.min.x, c.pixels.min.x, 0.5);
  EXPECT_NEAR(r.min.y, c.pixels.min.y, 0.5);
  EXPECT_NEAR(r.max.x, c.pixels.max.x, 0.5);
  EXPECT_NEAR(r.max.y, c.pixels.max.y, 0.5);
}

const AdSize kStd = AdSize::standard();
const AdSize kRect = AdSize::mediumRectangle();
const AdSize kWide = AdSize::adaptiveFullWidth();
// A standard banner is 640 x 100 pixels, centred from (1920 - 640) / 2 = 640 to 1280. The
// rectangle is 600 x 500, so in the middle it starts at (1920 - 600) / 2 = 660 and (1080 - 500) /
// 2 = 290. The full-width one is 162 high and starts at 1080 - 162 = 918 for code 1. Code 9 is
// expected where code 0 is.
INSTANTIATE_TEST_SUITE_P(Codes, SandboxBannerPlacement,
                         ::testing::Values(PlacementCase{0, kStd, {{640, 0}, {1280, 100}}},
                                           PlacementCase{1, kStd, {{640, 980}, {1280, 1080}}},
                                           PlacementCase{2, kStd, {{0, 0}, {640, 100}}},
                                           PlacementCase{3, kStd, {{1280, 0}, {1920, 100}}},
                                           PlacementCase{4, kRect, {{0, 580}, {600, 1080}}},
                                           PlacementCase{5, kRect, {{1320, 580}, {1920, 1080}}},
                                           PlacementCase{6, kRect, {{660, 290}, {1260, 790}}},
                                           PlacementCase{0, kWide, {{0, 0}, {1920, 162}}},
                                           PlacementCase{1, kWide, {{0, 918}, {1920, 1080}}},
                                           PlacementCase{9, kStd, {{640, 0}, {1280, 100}}}),
                         game_test::PrintedName());

TEST(FillRate, FillsItsShareOfLoadsStartingWithTheFirst) {
  kits::FillRate rate;
  std::string pattern;
  for (int i = 0; i < 6; ++i)
    pattern += rate.next(0.5) ? 'x' : '.';
  EXPECT_EQ(pattern, "x.x.x.");
  // A rate keeps its state between calls, so each share gets an object of its own. These are the
  // two ends of the range: 0 fills nothing, 1 fills every load.
  kits::FillRate never, always;
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(never.next(0));
    EXPECT_TRUE(always.next(1));
  }
}

}  // namespace

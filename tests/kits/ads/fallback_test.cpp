/*
 * Checks the fallback network by writing its callbacks down as lines of text, so that one list
 * shows both what was called and in which order. A placement goes through three steps: the network
 * is initialised, the placement is loaded, then it is shown, with time run after the first two for
 * their answers. The later tests use no world and feed scenario keys straight to the ads settings.
 */
#include <gtest/gtest.h>

#include "kits/ads/ads_fixture.h"

namespace {

using kits::FallbackError;
using kits::ShowCompletionState;

class SandboxFallback : public kits_test::AdsFixture {
 protected:
  // The run gives the answer time to arrive, so on return the list ends with either the success
  // line or the failure line.
  void initialise(const std::string& gameId = "game-1") {
    fallback->initialize(
        gameId, false,
        {[this] { lines.push_back("initialised"); },
         [this](FallbackError e, const std::string& m) {
           lines.push_back(std::string("init failed: ") + kits::fallbackErrorName(e) + ": " + m);
         }});
    run(1);
  }
  // The error's message text is dropped here; load failures are compared by placement and error
  // name alone.
  kits::FallbackLoadListener loadListener() {
    return {[this](const std::string& p) { lines.push_back("loaded " + p); },
            [this](const std::string& p, FallbackError e, const std::string&) {
              lines.push_back("load failed " + p + ": " + kits::fallbackErrorName(e));
            }};
  }
  kits::FallbackShowListener showListener() {
    kits::FallbackShowListener l;
    l.failed = [this](const std::string& p, FallbackError e, const std::string&) {
      lines.push_back("show failed " + p + ": " + kits::fallbackErrorName(e));
    };
    l.started = [this](const std::string& p) { lines.push_back("started " + p); };
    l.complete = [this](const std::string& p, ShowCompletionState s) {
      // The state is written as its number: the tests expect 1 for a video watched to its end and
      // 0 for one closed early.
      lines.push_back("complete " + p + " " + std::to_string(static_cast<int>(s)));
    };
    return l;
  }
  std::vector<std::string> lines;
};

TEST_F(SandboxFallback, AnEmptyGameIdentifierFailsTheInitialisation) {
  initialise("");
  EXPECT_EQ(lines, std::vector<std::string>{
                       "init failed: invalid argument: The game identifier is empty."});
  EXPECT_FALSE(fallback->isInitialized());
  // A load on a network that failed to start still gets an answer through its listener, so the
  // caller is not left waiting.
  fallback->load("video", loadListener());
  run(1);
  EXPECT_EQ(lines.back(), "load failed video: not initialised");
}

TEST_F(SandboxFallback, APlacementLoadsShowsAndCompletesWhenWatchedToTheEnd) {
  initialise();
  fallback->load("video", loadListener());
  run(1);
  fallback->show("video", showListener());
  EXPECT_EQ(stage->showing(), kits::FullScreenKind::Rewarded);
  // Five seconds cover the whole video, so closing it afterwards counts as watched.
  run(5);
  stage->close();
  EXPECT_EQ(lines, (std::vector<std::string>{"initialised", "loaded video", "started video",
                                             "complete video 1"}));
  // The first showing used up the load. The refusal is checked with no frame in between, so it has
  // to come during the call.
  fallback->show("video", showListener());
  EXPECT_EQ(lines.back(), "show failed video: not ready") << "a shown placement loads again";
}

TEST_F(SandboxFallback, AVideoClosedBeforeItsEndIsSkipped) {
  initialise();
  fallback->load("video", loadListener());
  run(1);
  fallback->show("video", showListener());
  // Two seconds is short of the video's end, which makes this close a skip.
  run(2);
  stage->close();
  EXPECT_EQ(lines.back(), "complete video 0");
}

TEST_F(SandboxFallback, LoadsFillAtTheFallbackShare) {
  // The fixture builds the fallback on the primary network's settings, so a share changed there
  // governs the fallback's loads too.
  network->settings().fallbackFill = 0;
  initialise();
  fallback->load("video", loadListener());
  run(1);
  EXPECT_EQ(lines.back(), "load failed video: no fill");
  fallback->show("video", showListener());
  EXPECT_EQ(lines.back(), "show failed video: not ready");
  EXPECT_EQ(stage->showing(), kits::FullScreenKind::None);
}

struct KeyCase {
  const char* key;
  const char* value;
  kits::SettingOutcome outcome;
};
class AdsKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AdsKey, IsReadFromTheScenarioKey) {
  kits::AdsSettings s;
  std::string error;
  EXPECT_EQ(kits::applyAdsSetting(s, GetParam().key, GetParam().value, error), GetParam().outcome);
  // The error text is filled exactly when a value is rejected; an applied key and a key of another
  // kit both leave it empty.
  EXPECT_EQ(error.empty(), GetParam().outcome != kits::SettingOutcome::Rejected);
}

using O = kits::SettingOutcome;
// Latency may not be negative, and a fill share has to be a number from 0 to 1. An empty fallback
// identifier is accepted as a value, while a key with another prefix is passed over as not
// belonging here.
INSTANTIATE_TEST_SUITE_P(Keys, AdsKey,
                         ::testing::Values(KeyCase{"ads.latency", "2", O::Applied},
                                           KeyCase{"ads.latency", "-2", O::Rejected},
                                           KeyCase{"ads.fill", "0.5", O::Applied},
                                           KeyCase{"ads.fill", "1.5", O::Rejected},
                                           KeyCase{"ads.fallback.fill", "0", O::Applied},
                                           KeyCase{"ads.fallback.fill", "x", O::Rejected},
                                           KeyCase{"ads.fallback.id", "", O::Applied},
                                           KeyCase{"remote.delay", "1", O::NotMine}));

TEST(AdsKeyValues, LandInTheSettings) {
  kits::AdsSettings s;
  std::string error;
  kits::applyAdsSetting(s, "ads.latency", "2", error);
  kits::applyAdsSetting(s, "ads.fill", "0.25", error);
  kits::applyAdsSetting(s, "ads.fallback.fill", "0", error);
  kits::applyAdsSetting(s, "ads.fallback.id", "", error);
  EXPECT_DOUBLE_EQ(s.latency, 2);
  EXPECT_DOUBLE_EQ(s.fill, 0.25);
  EXPECT_DOUBLE_EQ(s.fallbackFill, 0);
  // The identifier is optional, so one set to empty text differs from one that was not set. The
  // assertion stops the test before the next line would read a missing value.
  ASSERT_TRUE(s.fallbackGameId);
  EXPECT_EQ(*s.fallbackGameId, "");
}

}  // namespace

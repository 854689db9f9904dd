// Level props: the target indicator, the horn and the walking figure.
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "game/level/character.h"
#include "game/level/horn_controller.h"
#include "game/level/target_indicator.h"
#include "game/support/game_fixture.h"

namespace game_test {
namespace {

// The scene starts empty, so each test sees only the objects it adds through make(), and no other
// prop can log, play or move.
class Props : public GameTest {
 protected:
  Props() { world->newEmptyScene(kMode1Scene, "props"); }
  engine::GameObject& make(const std::string& name, engine::Vec3 at = {}) {
    engine::GameObject& o = world->createObject(name);
    o.transform().setPosition(at);
    return o;
  }
};

TEST_F(Props, IndicatorWithoutTargetsLogsEveryFrameAndNeverTurns) {
  engine::GameObject& arrow = make("Arrow");
  arrow.addComponent<game::TargetIndicator>();
  frames(3);
  // The message is written again on each frame, so three frames give exactly three entries; an
  // extra or a skipped one fails the test.
  EXPECT_EQ(log.countContaining("Targets array is not set or is empty!"), 3u);
  EXPECT_EQ(arrow.transform().rotation(), engine::Quat{});
}

TEST_F(Props, SpaceStepsThroughTheTargetsAndTheArrowFollows) {
  engine::GameObject& arrow = make("Arrow");
  auto& indicator = arrow.addComponent<game::TargetIndicator>();
  const engine::Vec3 spots[] = {{0, 0, 10}, {10, 0, 0}, {-10, 0, 0}};
  for (int i = 0; i < 3; ++i)
    indicator.targets.emplace_back(&make("T" + std::to_string(i), spots[i]));
  // Before any press the arrow must already face target 0, straight ahead on +z.
  frames(1);
  EXPECT_NEAR(distance(arrow.transform().forward(), {0, 0, 1}), 0, 1e-4);
  std::vector<int> pointed;
  // Four presses on three targets go past the end of the list once: 0 to 1, 2, back to 0, then 1.
  for (int press = 0; press < 4; ++press) {
    pressKey(engine::Key::Space);
    frames(1);
    pointed.push_back(indicator.currentLevel);
    // The index is read after the frame of the press, the direction one frame later, so the arrow
    // has had a whole frame with the new target.
    frames(1);
    // The arrow stands at the origin, so a target's normalized position is also the direction to
    // it: {10, 0, 0} gives {1, 0, 0}.
    engine::Vec3 want = spots[indicator.currentLevel].normalized();
    EXPECT_NEAR(distance(arrow.transform().forward(), want), 0, 1e-4) << press;
    EXPECT_NEAR(arrow.transform().up().y, 1, 1e-4);
  }
  EXPECT_EQ(pointed, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(Props, HornPlaysItsClipsInTurnAndCutsTheOneStillSounding) {
  engine::GameObject& truck = make("Truck");
  auto& horn = truck.addComponent<game::HornController>();
  // 5000 samples at 1000 per second last five seconds, far longer than the frames between presses,
  // so the earlier clip is still sounding at each new one.
  for (const char* name : {"horn0", "horn1"})
    horn.hornSounds.push_back(
        engine::AudioClip::fromSamples(name, 1000, std::vector<float>(5000, 0.2f)));
  frames(1);
  ASSERT_TRUE(horn.hornAudio);
  EXPECT_EQ(horn.hornAudio->gameObject().name(), "Truck");
  std::vector<std::string> played;
  for (int press = 0; press < 4; ++press) {
    pressKey(engine::Key::H);
    frames(1);
    ASSERT_TRUE(horn.hornAudio->isPlaying());
    played.push_back(horn.hornAudio->clip->name());
  }
  EXPECT_EQ(played, (std::vector<std::string>{"horn0", "horn1", "horn0", "horn1"}));
  // A position near zero shows that the last press started its clip from the beginning.
  EXPECT_LT(horn.hornAudio->time(), 0.1);
}

TEST_F(Props, HornWithoutClipsDoesNothing) {
  auto& horn = make("Truck").addComponent<game::HornController>();
  frames(1);
  horn.PlayNextHorn();
  EXPECT_FALSE(horn.hornAudio->isPlaying());
  EXPECT_EQ(horn.currentHornIndex, 0);
}

TEST_F(Props, FigureWalksTwoUnitsPerSecondOfGameTime) {
  engine::GameObject& figure = make("Walker");
  // A yaw of 90 degrees turns forward from +z to +x, so the walk must show up in x and leave z
  // alone.
  figure.transform().setRotation(engine::Quat::euler({0, 90, 0}));
  figure.addComponent<game::Character>();
  frames(1);
  engine::Vec3 from = figure.transform().position();
  runFor(1.0, 1.0 / 30);
  EXPECT_NEAR(figure.transform().position().x - from.x, 2, 1e-3);
  EXPECT_NEAR(figure.transform().position().z - from.z, 0, 1e-3);
  from = figure.transform().position();
  // The same second in 120 steps instead of 30 must cover the same two units; a fixed distance per
  // frame would give four times as much.
  runFor(1.0, 1.0 / 120);
  EXPECT_NEAR(figure.transform().position().x - from.x, 2, 1e-3);
  // With the time scale at zero no game time passes however many frames run, so the position must
  // match exactly.
  world->setTimeScale(0);
  from = figure.transform().position();
  runFor(1.0);
  EXPECT_EQ(figure.transform().position(), from);
}

}  // namespace
}  // namespace game_test

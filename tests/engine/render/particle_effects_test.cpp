// Particles and track marks as the game moves them, without a window: particles are thrown,
// fall, fade and die in game time, the same way on every run; marks are laid as strips that
// break where a lane is lifted and keep to their budget.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/track_marks.h"

namespace {

using engine::ParticleEmitter;
using engine::TrackMarks;
using engine::Vec3;

// Steps a world by hand and reads back what the particle emitter and the track marks hold, so
// timing and counts are exact and no picture is needed. The fixture owns the log and the world;
// its emitter starts from fixed settings that tests then adjust, and frames moves game time on.
// Particles change as the world steps, while marks are fed point by point and read back as strips.
class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log.setStderr(false);
    world.newEmptyScene();
  }
  ParticleEmitter& emitter() {
    auto& e = world.createObject("Emitter").addComponent<ParticleEmitter>();
    e.speed = 5;
    e.spread = 0.2f;
    e.lifetime = 1;
    e.gravity = 1;
    e.maxParticles = 50;
    return e;
  }
  // At the default step of 0.02 s, 50 frames make one second of game time.
  void frames(int n, double dt = 1.0 / 50) {
    for (int i = 0; i < n; ++i)
      world.step(dt);
  }

  // Declared before the world, which is built with it and so must also be destroyed first.
  engine::Log log;
  engine::World world{log};
};

TEST_F(EffectsTest, ParticlesRiseFallAndDieWithinTheirLifetime) {
  ParticleEmitter& e = emitter();
  frames(1);
  // Asks for 80 with a limit of 50, so the surplus is dropped.
  e.emitAt({0, 1, 0}, {2, 0, 0}, 80);
  ASSERT_EQ(e.particles().size(), 50u) << "no more than maxParticles";
  for (const auto& p : e.particles()) {
    EXPECT_GT(p.velocity.y, 0) << "thrown upwards, along the emitter's direction";
    EXPECT_GT(p.velocity.x, 1) << "carried along by the base velocity";
  }
  frames(15);  // 0.3 s: gravity has bent them over
  float risen = 0;
  for (const auto& p : e.particles())
    risen += p.position.y - 1;
  EXPECT_GT(risen, 0);
  frames(25);  // 0.8 s in: the oldest have gone, all have faded some
  EXPECT_LT(e.particles().size(), 50u);
  for (const auto& p : e.particles())
    EXPECT_LT(e.colorOf(p).a, e.color.a);
  // 55 frames since the burst, or 1.1 s: a particle may outlive the set lifetime of 1 s by less
  // than a tenth.
  frames(15);  // past the longest lifetime
  EXPECT_TRUE(e.particles().empty());
}

TEST_F(EffectsTest, ParticlesStandStillWhileTheGameIsPaused) {
  ParticleEmitter& e = emitter();
  frames(1);
  e.emitAt({0, 0, 0}, {}, 10);
  world.setTimeScale(0);
  Vec3 before = e.particles().front().position;
  frames(30);
  EXPECT_EQ(e.particles().size(), 10u);
  // Compared exactly: at time scale 0 not even a tiny drift is allowed.
  EXPECT_EQ(e.particles().front().position, before);
}

TEST_F(EffectsTest, ARateEmitsThatManyASecondAndRepeatsExactly) {
  ParticleEmitter& a = emitter();
  ParticleEmitter& b = emitter();
  for (ParticleEmitter* e : {&a, &b}) {
    e->rate = 20;
    // Longer than the 1.2 s this test runs, so no particle dies and the count equals the number
    // emitted.
    e->lifetime = 5;
    e->emitting = true;
  }
  frames(50);  // one second
  EXPECT_NEAR(static_cast<int>(a.particles().size()), 20, 1);
  ASSERT_EQ(a.particles().size(), b.particles().size());
  // Both emitters have the same settings, so their random spread must come out identical, particle
  // by particle.
  for (std::size_t i = 0; i < a.particles().size(); ++i)
    EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity) << "a scripted run repeats";
  a.emitting = false;
  std::size_t held = a.particles().size();
  frames(10);
  EXPECT_EQ(a.particles().size(), held);
}

TEST_F(EffectsTest, MarksAreStripsThatBreakWhereALaneLifts) {
  auto& m = world.createObject("Marks").addComponent<TrackMarks>();
  m.minStep = 0.5f;
  m.width = 0.4f;
  Vec3 up{0, 1, 0}, ahead{0, 0, 1};
  // Five points one apart give four strips, since a strip needs two points.
  for (int i = 0; i <= 4; ++i)
    m.addPoint(0, {0, 0, i * 1.0f}, up, ahead, 1);
  m.addPoint(0, {0, 0, 4.2f}, up, ahead, 1);  // closer than minStep: skipped
  EXPECT_EQ(m.segmentCount(), 4u);
  m.breakLane(0);
  // After the break this point only starts a new run; the next one, at 11, completes the fifth
  // strip.
  m.addPoint(0, {0, 0, 10}, up, ahead, 1);
  m.addPoint(0, {0, 0, 11}, up, ahead, 0.5f);
  auto segs = m.segments();
  ASSERT_EQ(segs.size(), 5u);
  EXPECT_FLOAT_EQ(segs.back().fromLeft.z, 10) << "no strip across the gap";
  EXPECT_NEAR(distance(segs.back().toLeft, segs.back().toRight), 0.4, 1e-4);
  EXPECT_GT(segs.back().toLeft.y, 0) << "laid just above the ground";
  EXPECT_FLOAT_EQ(segs.back().toStrength, 0.5f);
}

TEST_F(EffectsTest, MarksKeepTheNewestWithinTheirBudget) {
  auto& m = world.createObject("Marks").addComponent<TrackMarks>();
  m.maxSegments = 10;
  m.minStep = 0.1f;
  // 26 points make 25 strips, from 0-1 to 24-25. The last ten begin with the one from 15 to 16.
  for (int i = 0; i <= 25; ++i)
    m.addPoint(1, {0, 0, i * 1.0f}, {0, 1, 0}, {0, 0, 1}, 1);
  auto segs = m.segments();
  ASSERT_EQ(segs.size(), 10u);
  EXPECT_FLOAT_EQ(segs.front().fromLeft.z, 15) << "the oldest gave way";
  EXPECT_FLOAT_EQ(segs.back().toLeft.z, 25);
}

}  // namespace

// Sources playing, stopping and looping through the frame loop, on real (unscaled) time.
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// Binary-exact frame and clip lengths keep the expected times exact.
// Starts its source from Update, as game code does.
class PlaysInUpdate : public engine::Component {
  RIGWAY_COMPONENT(PlaysInUpdate)
 public:
  static void describe(engine::TypeBuilder<PlaysInUpdate>&) {}
  void Update() override {
    // done is set on the first Update even when source is still null, so the test must set source
    // before the first step.
    if (source && !done) source->play();
    done = true;
  }
  AudioSource* source = nullptr;
  bool done = false;
};
RIGWAY_DEFINE_COMPONENT(PlaysInUpdate)

// Starts its source and takes the clip away again within the same Update.
class PlaysThenDropsTheClip : public engine::Component {
  RIGWAY_COMPONENT(PlaysThenDropsTheClip)
 public:
  static void describe(engine::TypeBuilder<PlaysThenDropsTheClip>&) {}
  void Update() override {
    // A null source leaves done unset, so this one keeps waiting until it is given a source.
    if (!source || done) return;
    source->play();
    // Dropped after play(), so the source has already started when it loses its clip.
    source->clip.reset();
    done = true;
  }
  AudioSource* source = nullptr;
  bool done = false;
};
RIGWAY_DEFINE_COMPONENT(PlaysThenDropsTheClip)

constexpr double kFrame = 0.125;

// Each test gets its own world, with an empty scene and an Audio service. Time moves only when a
// test steps the world, an eighth of a second at a time.
class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    log.setStderr(false);
    // The world owns the service; audio is a borrowed pointer, good for as long as the world
    // lives.
    audio = &world.addService(std::make_unique<engine::Audio>());
    world.newEmptyScene();
  }
  // A clip of `seconds` at 100 Hz, a steady half-scale level.
  static std::shared_ptr<AudioClip> clipOf(double seconds) {
    // The sample count is seconds times the rate: 0.25 s gives 25 samples. The cast drops any
    // fraction.
    return AudioClip::fromSamples("tone", 100,
                                  std::vector<float>(static_cast<size_t>(seconds * 100), 0.5f));
  }
  // Leaves playOnAwake off unless asked, so a test decides itself when the sound starts.
  AudioSource& source(double seconds, bool playOnAwake = false) {
    auto& o = world.createObject("speaker");
    auto& s = o.addComponent<AudioSource>();
    s.playOnAwake = playOnAwake;
    s.clip = clipOf(seconds);
    return s;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i)
      world.step(kFrame);
  }

  // Declared before world, which is built with it and must be destroyed first.
  engine::Log log;
  engine::World world{log};
  engine::Audio* audio = nullptr;
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthThenStops) {
  auto& s = source(0.5);
  s.play();
  EXPECT_TRUE(s.isPlaying());
  // Three frames reach 0.375 s of the 0.5 s clip; the fourth reaches 0.5 and ends it.
  frames(3);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_DOUBLE_EQ(s.time(), 0.375);
  frames(1);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(audio->playingSources().empty());
}

TEST_F(AudioSourceTest, ASoundStartedDuringAFrameCountsFromTheNextFrame) {
  auto& s = source(1.0);
  // play() is called in the middle of the step, so that frame's 0.125 s must not be counted: the
  // time is still 0 after it and 0.125 after the next.
  world.createObject("player").addComponent<PlaysInUpdate>().source = &s;
  world.step(kFrame);
  ASSERT_TRUE(s.isPlaying());
  EXPECT_DOUBLE_EQ(s.time(), 0);
  world.step(kFrame);
  EXPECT_DOUBLE_EQ(s.time(), 0.125);
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAndKeepsPlaying) {
  auto& s = source(0.25);
  s.loop = true;
  s.play();
  // Five frames are 0.625 s, which is two full rounds of 0.25 s and 0.125 s into the third.
  frames(5);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_DOUBLE_EQ(s.time(), 0.125);
  ASSERT_EQ(audio->playingSources().size(), 1u);
  EXPECT_EQ(audio->playingSources()[0], &s);
}

TEST_F(AudioSourceTest, StopEndsPlaybackAndPlayRestartsFromTheBeginning) {
  auto& s = source(1.0);
  s.play();
  frames(4);
  // Stopping also rewinds: the time goes back to 0 at once, without a step.
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_DOUBLE_EQ(s.time(), 0);
  s.play();
  frames(3);
  EXPECT_DOUBLE_EQ(s.time(), 0.375);
  s.play();  // cuts itself off
  EXPECT_DOUBLE_EQ(s.time(), 0);
}

TEST_F(AudioSourceTest, SoundRunsOnWhileTheGameIsPaused) {
  auto& s = source(0.25);
  // A time scale of 0 freezes world.time(), but the source still advances by the full frame, so
  // the 0.25 s clip runs out after two steps.
  world.setTimeScale(0);
  s.play();
  frames(1);
  EXPECT_DOUBLE_EQ(s.time(), 0.125);
  EXPECT_DOUBLE_EQ(world.time(), 0);
  frames(1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, AHeldGameIsSilentAndItsSoundsWaitWhereTheyWere) {
  auto& s = source(1.0);
  s.play();
  frames(2);
  // Unlike a time scale of 0, a held pause stops the sounds too. The time stays at the 0.25 s
  // reached before it, while isPlaying() remains true.
  world.holdPause();
  frames(4);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_DOUBLE_EQ(s.time(), 0.25);
  // Filled with ones, so the check fails if mix leaves the buffer untouched instead of writing
  // silence.
  std::vector<float> out(8, 1.0f);
  audio->mix(out.data(), 8, 100);
  EXPECT_EQ(out, std::vector<float>(8, 0.0f));
  world.releasePause();
  frames(1);
  EXPECT_DOUBLE_EQ(s.time(), 0.375);
  audio->mix(out.data(), 8, 100);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
}

TEST_F(AudioSourceTest, PitchChangesHowFastTheClipRunsOut) {
  auto& s = source(0.5);
  // At pitch 2 each 0.125 s frame uses up 0.25 s of the clip, so 0.5 s lasts two frames.
  s.pitch = 2;
  s.play();
  frames(1);
  EXPECT_DOUBLE_EQ(s.time(), 0.25);
  frames(1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndHidingTheObjectStops) {
  auto& s = source(5.0);
  EXPECT_FALSE(s.isPlaying());
  auto& o = world.createObject("radio");
  // Hidden before the source is added, so the clip is in place by the time the object becomes
  // active and the sound can start. playOnAwake is left at its default here, unlike in source().
  o.setActive(false);
  auto& r = o.addComponent<AudioSource>();
  r.clip = clipOf(5.0);
  EXPECT_FALSE(r.isPlaying());
  o.setActive(true);
  EXPECT_TRUE(r.isPlaying());
  o.setActive(false);
  EXPECT_FALSE(r.isPlaying());
  r.play();  // an inactive source stays silent
  EXPECT_FALSE(r.isPlaying());
}

TEST_F(AudioSourceTest, DisablingASourceStopsIt) {
  auto& s = source(5.0);
  s.play();
  s.setEnabled(false);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, ASourceWithoutAClipDoesNotPlay) {
  auto& s = source(1.0);
  s.setClip(nullptr);
  s.play();
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, MasterVolumeIsClampedAndScalesTheMix) {
  // Values outside 0 to 1 are pulled to the nearer end: 3 becomes 1 and -1 becomes 0.
  audio->setMasterVolume(3);
  EXPECT_FLOAT_EQ(audio->masterVolume(), 1);
  audio->setMasterVolume(-1);
  EXPECT_FLOAT_EQ(audio->masterVolume(), 0);
  audio->setMasterVolume(0.5f);

  auto& s = source(1.0);
  s.volume = 0.5f;
  s.play();
  world.step(kFrame);
  std::vector<float> out(8, 9.0f);
  // Four frames of two channels fill the eight floats.
  audio->mix(out.data(), 4, 100, 2);
  // The clip's level 0.5, the source's volume 0.5 and the master volume 0.5 multiply to 0.125, the
  // same in both channels.
  for (float v : out)
    EXPECT_FLOAT_EQ(v, 0.5f * 0.5f * 0.5f);

  // Muting silences the output without stopping the source, which still counts as playing.
  s.mute = true;
  world.step(kFrame);
  audio->mix(out.data(), 4, 100, 2);
  for (float v : out)
    EXPECT_FLOAT_EQ(v, 0.0f);
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, AStoppedSourceFallsSilentInTheMix) {
  auto& s = source(1.0);
  s.play();
  world.step(kFrame);
  std::vector<float> out(4);
  audio->mix(out.data(), 4, 100);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  // The earlier mix proved the source audible, so the zero after this comes from the stop.
  s.stop();
  world.step(kFrame);
  audio->mix(out.data(), 4, 100);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
}

}  // namespace

// In the first step the source starts and loses its clip, so the mix has nothing to read and must
// overwrite the ones with zeros. By the end of the next step the source has stopped, though nobody
// called stop().
TEST_F(AudioSourceTest, AClipDroppedInTheFrameItStartedMixesAsSilence) {
  auto& s = source(1.0);
  world.createObject("player").addComponent<PlaysThenDropsTheClip>().source = &s;
  world.step(kFrame);
  std::vector<float> out(16, 1.0f);
  audio->mix(out.data(), static_cast<int>(out.size()), 100);
  EXPECT_EQ(out, std::vector<float>(16, 0.0f));
  world.step(kFrame);
  EXPECT_FALSE(s.isPlaying());
}

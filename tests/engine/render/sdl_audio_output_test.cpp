// The audio device bridge: it pulls from the mixer when SDL has a device, and plays silent with a
// single info line when it has none.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/platform/sdl_audio_output.h"
#include "engine/store/temp_dir.h"

namespace {

class AudioDriverTest : public ::testing::Test {
 protected:
  void SetUp() override { log.setStderr(false); }
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("ALSA_CONFIG_PATH");
  }
  engine::Log log;
};

TEST_F(AudioDriverTest, WithoutADeviceRunsSilentAndSaysSoOnce) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::atomic<int> calls{0};
  {
    engine::SdlAudioOutput out([&](float*, int, int, int) { ++calls; }, log);
    EXPECT_FALSE(out.playing());
  }
  EXPECT_EQ(log.countContaining("no audio device: running silent"), 1u);
  EXPECT_EQ(log.lineCount(), 1u) << "nothing else is said";
  EXPECT_EQ(calls.load(), 0);
}

TEST_F(AudioDriverTest, ASoundCardThatIsNotThereLeavesTheTerminalClean) {
  // An ALSA configuration without any device stands for a machine without a sound card,
  // whatever this machine has.
  engine::test_support::TempDir dir;
  std::ofstream(dir / "asound.conf") << "# no devices\n";
  setenv("ALSA_CONFIG_PATH", (dir / "asound.conf").c_str(), 1);
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  testing::internal::CaptureStderr();
  {
    engine::SdlAudioOutput out([](float*, int, int, int) {}, log);
    EXPECT_FALSE(out.playing());
  }
  std::string err = testing::internal::GetCapturedStderr();
  if (!log.contains("ALSA")) GTEST_SKIP() << "this SDL has no ALSA driver";
  EXPECT_EQ(err, "");
  EXPECT_EQ(log.countContaining("no audio device: running silent"), 1u);
}

TEST_F(AudioDriverTest, DeviceThreadPullsFramesFromTheMixer) {
  // SDL's dummy driver runs a real audio thread without any sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::atomic<int> frames{0};
  std::atomic<bool> sane{true};
  engine::SdlAudioOutput out(
      [&](float* buf, int n, int rate, int channels) {
        if (rate <= 0 || channels <= 0 || n <= 0) sane = false;
        for (int i = 0; i < n * channels; ++i)
          buf[i] = 0.25f;
        frames += n;
      },
      log);
  if (!out.playing()) GTEST_SKIP() << "this SDL has no dummy audio driver";
  // Generous: a loaded machine may take a while to schedule the audio thread.
  for (int i = 0; i < 1000 && frames.load() == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GT(frames.load(), 0);
  EXPECT_TRUE(sane.load());
  EXPECT_EQ(log.countContaining("no audio device"), 0u);
}

}  // namespace

// Reading WAV clips from disk, and refusing files and paths that are not fit to play.
#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clips.h"
#include "wav_bytes.h"

namespace {

using namespace audio_test;
namespace fs = std::filesystem;

// Gives each test a folder of its own under the system's temporary directory. The process id keeps
// test runs side by side apart, and the counter does the same for tests within one process.
class WavFiles : public ::testing::Test {
 protected:
  WavFiles() {
    static std::atomic<int> counter{0};
    root_ = fs::temp_directory_path() /
            ("rigway_wav_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::create_directories(root_);
  }
  ~WavFiles() override {
    // With an error code remove_all reports failure instead of throwing, which must not happen in
    // a destructor.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  fs::path write(const std::string& rel, const Bytes& bytes) {
    writeFile(root_ / rel, bytes);
    return root_ / rel;
  }
  fs::path root_;
};

TEST_F(WavFiles, SixteenBitMonoKeepsRateLengthAndSampleValues) {
  // Samples are divided by 32768: 16384 becomes 0.5 and -32768 becomes -1, while 32767 falls just
  // short of 1.
  auto path = write("beep.wav", wav16(1, 8000, {0, 16384, -32768, 32767}));
  std::string error;
  auto clip = engine::AudioClip::loadWav(path, error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->name(), "beep");
  EXPECT_EQ(clip->sampleRate(), 8000);
  ASSERT_EQ(clip->samples().size(), 4u);
  EXPECT_FLOAT_EQ(clip->samples()[1], 0.5f);
  EXPECT_FLOAT_EQ(clip->samples()[2], -1.0f);
  EXPECT_DOUBLE_EQ(clip->length(), 4.0 / 8000);
}

TEST_F(WavFiles, StereoIsMixedDownToMono) {
  // The samples alternate left and right, and each pair is averaged: 0.5 and 0 give 0.25, -0.5 and
  // -0.5 give -0.5. Two frames at 100 Hz last 0.02 s.
  auto path = write("st.wav", wav16(2, 100, {16384, 0, -16384, -16384}));
  std::string error;
  auto clip = engine::AudioClip::loadWav(path, error);
  ASSERT_TRUE(clip) << error;
  ASSERT_EQ(clip->samples().size(), 2u);
  EXPECT_FLOAT_EQ(clip->samples()[0], 0.25f);
  EXPECT_FLOAT_EQ(clip->samples()[1], -0.5f);
  EXPECT_DOUBLE_EQ(clip->length(), 0.02);
}

TEST_F(WavFiles, EightBitIsUnsignedAroundTheMiddle) {
  // In 8-bit WAV silence is 128, so 0 maps to -1 and 255 to 127/128, about 0.992; hence the loose
  // check on that sample.
  Bytes data = {128, 255, 0};
  auto path = write("b8.wav", riff({fmtChunk(1, 1, 1000, 8), dataChunk(data, 3)}));
  std::string error;
  auto clip = engine::AudioClip::loadWav(path, error);
  ASSERT_TRUE(clip) << error;
  ASSERT_EQ(clip->samples().size(), 3u);
  EXPECT_FLOAT_EQ(clip->samples()[0], 0.0f);
  EXPECT_NEAR(clip->samples()[1], 1.0f, 0.01f);
  EXPECT_FLOAT_EQ(clip->samples()[2], -1.0f);
}

TEST_F(WavFiles, OtherChunksBeforeTheDataAreSkipped) {
  Bytes list;
  put(list, "LIST");
  // The declared size is 3 but four bytes follow, as RIFF pads odd chunks to an even length. A
  // loader that skipped just three would look for the next tag one byte too early.
  put32(list, 3);
  list.insert(list.end(), {'a', 'b', 'c', 0});  // odd size plus its pad byte
  Bytes data = pcm16({1000, 2000});
  auto path = write("list.wav", riff({fmtChunk(1, 1, 22050, 16), list, dataChunk(data, 4)}));
  std::string error;
  auto clip = engine::AudioClip::loadWav(path, error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->samples().size(), 2u);
}

TEST_F(WavFiles, ADataSizeLargerThanTheFileReadsOnlyWhatIsThere) {
  Bytes data = pcm16({1, 2, 3});
  // Declares almost 2 GiB with six bytes present, so the loader has to go by what the file holds:
  // three samples.
  auto path = write("long.wav", riff({fmtChunk(1, 1, 8000, 16), dataChunk(data, 0x7FFFFFF0)}));
  std::string error;
  auto clip = engine::AudioClip::loadWav(path, error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->samples().size(), 3u);
}

// The label serves as both file name and test name, so it must be unique and keep to letters,
// digits and underscores.
struct BadWav {
  const char* label;
  Bytes bytes;
  const char* reason;  // a piece of the error text
};

class BadWavFiles : public WavFiles, public ::testing::WithParamInterface<BadWav> {};

TEST_P(BadWavFiles, AreRefusedWithAnErrorNamingTheFile) {
  auto path = write(std::string(GetParam().label) + ".wav", GetParam().bytes);
  std::string error;
  auto clip = engine::AudioClip::loadWav(path, error);
  EXPECT_FALSE(clip);
  // The message must give the full path as well as the reason, so that a bad asset can be found
  // from the log text alone.
  EXPECT_NE(error.find(path.string()), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// The whole file is 36 bytes: 12 of RIFF header, 8 of chunk header and 16 of format fields. Losing
// 6 leaves 10 of the 16 field bytes, while the sizes in the headers still claim them all.
Bytes truncatedFormat() {
  Bytes b = riff({fmtChunk(1, 1, 8000, 16)});
  b.resize(b.size() - 6);
  return b;
}

// Each case is meant to trip one check, so the rest of its file is kept plausible: the 24-bit case
// holds two whole samples and the six-channel case one whole frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadWavFiles,
    ::testing::Values(
        BadWav{"empty", {}, "not a RIFF/WAVE"},
        BadWav{"text",
               {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'},
               "not a RIFF/WAVE"},
        BadWav{"headeronly", riff({}), "no format chunk"},
        BadWav{"nodata", riff({fmtChunk(1, 1, 8000, 16)}), "no data chunk"},
        BadWav{"cutfmt", truncatedFormat(), "cut short"},
        BadWav{"float", riff({fmtChunk(3, 1, 8000, 32), dataChunk(Bytes(8, 0), 8)}), "PCM"},
        BadWav{"bits24", riff({fmtChunk(1, 1, 8000, 24), dataChunk(Bytes(6, 0), 6)}), "16-bit"},
        BadWav{"sixchannels", riff({fmtChunk(1, 6, 8000, 16), dataChunk(Bytes(12, 0), 12)}),
               "mono and stereo"},
        BadWav{"zerorate", riff({fmtChunk(1, 1, 0, 16), dataChunk(Bytes(2, 0), 2)}), "sample rate"},
        BadWav{"databeforefmt", riff({dataChunk(Bytes(2, 0), 2), fmtChunk(1, 1, 8000, 16)}),
               "before the format"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(WavBytes, EveryCutOfAGoodFileIsReadOrRefusedNeverOverrun) {
  // Six values in stereo make three frames, which is the most a cut may yield. The loop runs from
  // no bytes at all up to the complete file.
  Bytes good = wav16(2, 8000, {1, 2, 3, 4, 5, 6});
  for (size_t n = 0; n <= good.size(); ++n) {
    Bytes cut(good.begin(), good.begin() + static_cast<long>(n));
    std::string error;
    auto clip = engine::AudioClip::parseWav("cut", cut, error);
    // Each cut must end in a clip or an error text; returning nothing without a reason fails.
    EXPECT_TRUE(clip || !error.empty()) << n;
    if (clip) {
      EXPECT_LE(clip->samples().size(), 3u) << n;
    }
  }
}

TEST_F(WavFiles, AMissingFileIsAnErrorNotACrash) {
  std::string error;
  EXPECT_FALSE(engine::AudioClip::loadWav(root_ / "nothere.wav", error));
  EXPECT_NE(error.find("nothere.wav"), std::string::npos);
}

TEST_F(WavFiles, ClipsAreServedFromTheAssetRootAndShared) {
  write("audio/horn.wav", wav16(1, 8000, {1, 2, 3, 4}));
  engine::AudioClips clips(root_);
  std::string error;
  auto a = clips.get("audio/horn.wav", error);
  ASSERT_TRUE(a) << error;
  // A different spelling of the same path must lead to the same cache entry: both calls return the
  // same clip and the count stays at 1.
  auto b = clips.get("audio/./horn.wav", error);
  EXPECT_EQ(a, b);
  EXPECT_EQ(clips.cachedCount(), 1u);
}

TEST_F(WavFiles, PathsOutsideTheAssetRootAreRefused) {
  write("audio/horn.wav", wav16(1, 8000, {1}));
  write("secret.wav", wav16(1, 8000, {1}));
  // The root is the subfolder, so secret.wav really exists one level above it and a refusal cannot
  // be put down to a missing file.
  engine::AudioClips clips(root_ / "audio");
  for (const std::string& bad : {(root_ / "secret.wav").string(), std::string("../secret.wav"),
                                 std::string("sub/../../secret.wav"), std::string("")}) {
    std::string error;
    EXPECT_FALSE(clips.get(bad, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  // A file inside the root still loads, which shows that the refusals come from the paths and not
  // from a broken root.
  std::string error;
  EXPECT_TRUE(clips.get("horn.wav", error)) << error;
}

TEST(ClipFromSamples, ClampsSamplesAndRefusesANonPositiveRate) {
  // 2 and -3 are clamped to 1 and -1, and 0.5 passes unchanged. Three samples at 100 Hz last 0.03
  // s.
  auto clip = engine::AudioClip::fromSamples("tone", 100, {2.0f, -3.0f, 0.5f});
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples(), (std::vector<float>{1.0f, -1.0f, 0.5f}));
  EXPECT_DOUBLE_EQ(clip->length(), 0.03);
  EXPECT_FALSE(engine::AudioClip::fromSamples("bad", 0, {0.0f}));
}

TEST(ShippedClips, EveryGameSoundLoadsFromTheAssetFolder) {
  // Built without a root, so this test depends on the default asset folder being present where it
  // runs.
  engine::AudioClips clips;
  for (const char* name : {"countdown", "chime", "finish", "horn1", "horn2", "horn3", "engine",
                           "crash", "music", "click"}) {
    std::string error;
    auto clip = clips.get(std::string("audio/") + name + ".wav", error);
    ASSERT_TRUE(clip) << name << ": " << error;
    // Catches a file that parses but holds next to no sound.
    EXPECT_GT(clip->length(), 0.01) << name;
  }
}

}  // namespace

/*
 * Turns WAV bytes into mono float samples. loadWav checks the file's size, reads it whole and
 * passes the bytes to parseWav, which walks the chunks with a ByteReader. The format chunk has to
 * come before the data chunk, because decode needs the frame layout, and the first data chunk ends
 * the walk. Each failure comes back as null with a reason, to which loadWav adds the file's path.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Anything longer than this is not a sound effect of ours; refusing it keeps a corrupt size
// field from asking for gigabytes.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} * 1024 * 1024;

// readFormat fills this in only after its checks, so decode can count on 1 or 2 channels of 8 or
// 16 bits and never divides by a zero frame size.
struct WavFormat {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
};

// Reads little-endian fields with bounds checks; every read past the end fails softly.
class ByteReader {
 public:
  // Keeps a reference, not a copy: the bytes must outlive the reader.
  explicit ByteReader(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}
  size_t remaining() const { return bytes_.size() - pos_; }
  size_t position() const { return pos_; }
  bool skip(size_t n) {
    if (n > remaining()) return false;
    pos_ += n;
    return true;
  }
  // The array of 5 is four letters and the closing null, which is not compared. The four bytes are
  // consumed even when they differ.
  bool tag(const char (&expected)[5]) {
    if (remaining() < 4) return false;
    bool same = std::equal(expected, expected + 4, bytes_.begin() + static_cast<long>(pos_));
    pos_ += 4;
    return same;
  }
  bool readTag(std::string& out) {
    if (remaining() < 4) return false;
    out.assign(bytes_.begin() + static_cast<long>(pos_),
               bytes_.begin() + static_cast<long>(pos_ + 4));
    pos_ += 4;
    return true;
  }
  bool u16(uint32_t& out) { return readLe(2, out); }
  bool u32(uint32_t& out) { return readLe(4, out); }

 private:
  // The lowest byte comes first: 0x44 0xAC reads as 0xAC44, which is 44100. When too few bytes are
  // left, neither `out` nor the position changes.
  bool readLe(size_t n, uint32_t& out) {
    if (remaining() < n) return false;
    out = 0;
    for (size_t i = 0; i < n; ++i)
      out |= static_cast<uint32_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += n;
    return true;
  }
  const std::vector<unsigned char>& bytes_;
  size_t pos_ = 0;
};

// Gives an empty string on success and the reason otherwise; `fmt` is written only on success.
std::string readFormat(ByteReader& r, uint32_t size, WavFormat& fmt) {
  uint32_t audioFormat = 0, channels = 0, rate = 0, byteRate = 0, align = 0, bits = 0;
  // The size test comes first so that size - 16 cannot wrap around. Longer chunks are allowed:
  // with size 18 the last 2 bytes are skipped.
  if (size < 16 || !r.u16(audioFormat) || !r.u16(channels) || !r.u32(rate) || !r.u32(byteRate) ||
      !r.u16(align) || !r.u16(bits) || !r.skip(size - 16)) {
    return "the format chunk is cut short";
  }
  // 0xFFFE (extensible) is accepted only because some tools write it for plain PCM.
  if (audioFormat != 1 && audioFormat != 0xFFFE) return "only PCM data is supported";
  if (channels != 1 && channels != 2) return "only mono and stereo are supported";
  if (bits != 8 && bits != 16) return "only 8- and 16-bit samples are supported";
  if (rate < 1 || rate > 384000)
    return "the sample rate " + std::to_string(rate) + " is not usable";
  fmt = {static_cast<int>(channels), static_cast<int>(rate), static_cast<int>(bits)};
  return {};
}

// 8-bit samples are unsigned around 128, so 0 gives -1 and 128 gives silence. 16-bit ones are
// signed, low byte first, so 0x8000 gives -1.
float sampleAt(const unsigned char* p, int bits) {
  if (bits == 8) return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
  auto v = static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
  return static_cast<float>(v) / 32768.0f;
}

// Averages the channels of each frame, which keeps the result within -1..1. In 16-bit stereo a
// frame is 4 bytes, so 10 bytes give 2 frames.
std::vector<float> decode(const unsigned char* data, size_t bytes, const WavFormat& fmt) {
  size_t frameBytes = static_cast<size_t>(fmt.channels * fmt.bitsPerSample / 8);
  size_t frames = bytes / frameBytes;  // a trailing partial frame is ignored
  std::vector<float> out(frames);
  for (size_t i = 0; i < frames; ++i) {
    const unsigned char* f = data + i * frameBytes;
    float sum = 0;
    for (int c = 0; c < fmt.channels; ++c)
      sum += sampleAt(f + c * fmt.bitsPerSample / 8, fmt.bitsPerSample);
    out[i] = sum / static_cast<float>(fmt.channels);
  }
  return out;
}

}  // namespace

// The rate is raised to at least 1 so that length() cannot divide by zero. The samples are taken
// as they are; fromSamples is the way in that clamps them.
AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(std::max(sampleRate, 1)), samples_(std::move(samples)) {}

double AudioClip::length() const {
  return static_cast<double>(samples_.size()) / static_cast<double>(sampleRate_);
}

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::string name, int sampleRate,
                                                  std::vector<float> samples) {
  if (sampleRate < 1) return nullptr;
  // NaN would pass through clamp, so samples that are not finite become silence.
  for (float& s : samples)
    s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
  return std::make_shared<AudioClip>(std::move(name), sampleRate, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::loadWav(const std::filesystem::path& file,
                                              std::string& error) {
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = file.string() + ": cannot read the file (" + ec.message() + ")";
    return nullptr;
  }
  // Checked before any byte is read, so an oversized file costs no memory.
  if (size > kMaxFileBytes) {
    error = file.string() + ": the file is too large for a sound clip";
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  // A file that could not be opened has failed without reaching its end, and is caught here.
  if (!in.good() && !in.eof()) {
    error = file.string() + ": cannot read the file";
    return nullptr;
  }
  std::string why;
  auto clip = parseWav(file.stem().string(), bytes, why);
  if (!clip) error = file.string() + ": " + why;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::parseWav(const std::string& name,
                                               const std::vector<unsigned char>& bytes,
                                               std::string& error) {
  ByteReader r(bytes);
  uint32_t riffSize = 0;
  // The RIFF size is read only to step over it; the walk relies on the real number of bytes.
  if (!r.tag("RIFF") || !r.u32(riffSize) || !r.tag("WAVE")) {
    error = "not a RIFF/WAVE file";
    return nullptr;
  }
  WavFormat fmt;
  bool haveFormat = false;
  std::string chunk;
  uint32_t size = 0;
  // Ends when fewer than the 8 bytes of a chunk header are left.
  while (r.readTag(chunk) && r.u32(size)) {
    if (chunk == "fmt ") {
      error = readFormat(r, size, fmt);
      if (!error.empty()) return nullptr;
      haveFormat = true;
    } else if (chunk == "data") {
      if (!haveFormat) {
        error = "the data chunk comes before the format chunk";
        return nullptr;
      }
      // A writer that never patched the size leaves it too large; take what is really there.
      size_t available = std::min<size_t>(size, r.remaining());
      auto samples = decode(bytes.data() + r.position(), available, fmt);
      return std::make_shared<AudioClip>(name, fmt.sampleRate, std::move(samples));
    } else if (!r.skip(size + (size & 1u))) {
      break;
    }
    // readFormat consumed exactly `size` bytes, so an odd format chunk still has its padding byte
    // ahead.
    if ((size & 1u) && chunk == "fmt ") r.skip(1);
  }
  error = haveFormat ? "there is no data chunk" : "there is no format chunk";
  return nullptr;
}

}  // namespace engine

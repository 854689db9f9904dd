// Builds WAV files byte by byte, so the loader's tests can make good and broken ones alike.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace audio_test {

using Bytes = std::vector<unsigned char>;

// Appends the bare characters, with no length and no terminator; the chunk tags used here are four
// characters long.
inline void put(Bytes& b, const std::string& tag) {
  b.insert(b.end(), tag.begin(), tag.end());
}
// Low byte first, as WAV files store numbers: 0x1234 becomes 34 12. Bits above the lower sixteen
// are dropped.
inline void put16(Bytes& b, uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
inline void put32(Bytes& b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}

inline Bytes fmtChunk(int format, int channels, int rate, int bits) {
  Bytes b;
  put(b, "fmt ");
  // The size of the fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
  put32(b, 16);
  put16(b, static_cast<uint32_t>(format));
  put16(b, static_cast<uint32_t>(channels));
  put32(b, static_cast<uint32_t>(rate));
  // Bytes per second, then bytes per frame: 16-bit stereo at 8000 Hz gives 32000 and 4.
  put32(b, static_cast<uint32_t>(rate * channels * bits / 8));
  put16(b, static_cast<uint32_t>(channels * bits / 8));
  put16(b, static_cast<uint32_t>(bits));
  return b;
}

// declaredSize is written as given and may disagree with the payload, which lets a test lie about
// the length. No pad byte is added after an odd payload.
inline Bytes dataChunk(const Bytes& payload, uint32_t declaredSize) {
  Bytes b;
  put(b, "data");
  put32(b, declaredSize);
  b.insert(b.end(), payload.begin(), payload.end());
  return b;
}

inline Bytes riff(const std::vector<Bytes>& chunks) {
  Bytes body;
  put(body, "WAVE");
  for (const auto& c : chunks)
    body.insert(body.end(), c.begin(), c.end());
  Bytes b;
  put(b, "RIFF");
  // The size covers "WAVE" and the chunks, not the eight bytes of tag and size before them.
  put32(b, static_cast<uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

inline Bytes pcm16(const std::vector<int16_t>& samples) {
  Bytes b;
  for (int16_t s : samples)
    put16(b, static_cast<uint16_t>(s));
  return b;
}

inline Bytes wav16(int channels, int rate, const std::vector<int16_t>& samples) {
  Bytes data = pcm16(samples);
  return riff(
      {fmtChunk(1, channels, rate, 16), dataChunk(data, static_cast<uint32_t>(data.size()))});
}

inline void writeFile(const std::filesystem::path& p, const Bytes& b) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

}  // namespace audio_test

// What the fuzz targets share: a scratch folder of their own for the files they must write, and
// the check that a message meant for a person holds no raw control or stray bytes.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/log/printable.h"

namespace fuzz_support {

// Made on first use, removed when the fuzzer ends.
inline const std::filesystem::path& scratchFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "rigway-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    static std::filesystem::path made = pattern;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(made, ec);
    });
    return made;
  }();
  return folder;
}

inline void writeBytes(const std::filesystem::path& file, const uint8_t* data, size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// With RIGWAY_FUZZ_SAY set, what the target made of an input, for looking at one input by hand:
//   RIGWAY_FUZZ_SAY=1 build/fuzz/fuzz/fuzz_scene_loader fuzz/corpus/scene_loader/splash.json
inline void say(const std::string& verdict) {
  static const bool on = std::getenv("RIGWAY_FUZZ_SAY") != nullptr;
  if (on) std::fprintf(stderr, "fuzz: %s\n", verdict.c_str());
}

// A message a person can read as it stands: no control bytes, nothing that is not UTF-8 (the
// game shows those escaped, and doubles a backslash so an escape cannot be faked).
inline bool plainText(const std::string& message) {
  std::string doubled;
  for (char c : message)
    doubled += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return engine::printable(message) == doubled;
}

// Stops the run, naming what broke, so libFuzzer keeps the input that did it.
[[noreturn]] inline void broken(const std::string& what) {
  std::fprintf(stderr, "fuzz: %s\n", what.c_str());
  std::abort();
}

}  // namespace fuzz_support

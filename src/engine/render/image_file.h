// Reads the pictures that widgets show (PNG files under the asset folder) into RGBA pixels,
// top row first. Pure CPU work, so it is tested without a window; the GL painter uploads them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct ImagePixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// Anything larger is not a widget picture of ours; refusing it keeps a damaged header from
// asking for gigabytes.
inline constexpr int kMaxImageSide = 4096;

// False with the reason in `error` when the file is missing, is not a PNG or is too large.
bool readImageFile(const std::filesystem::path& file, ImagePixels& out, std::string& error);

}  // namespace engine

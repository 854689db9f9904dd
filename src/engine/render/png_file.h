// Writes RGBA pictures (top row first) as PNG files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Creates missing parent folders; false with the reason in `error` when the file cannot be made.
bool writePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& rgba, std::string& error);

}  // namespace engine

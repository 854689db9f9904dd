/*
 * Checks the buffer against the size, makes the parent folder and hands the pixels to the PNG
 * encoder, stopping at the first failure.
 */
#include "engine/render/png_file.h"

#include <system_error>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

bool writePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& rgba, std::string& error) {
  // The signs are tested first because a negative side would turn huge in the cast. A 2 x 3
  // picture must hold exactly 24 bytes, as the encoder gets only a bare pointer.
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    error = "cannot save " + file.string() + ": there is no picture of that size";
    return false;
  }
  std::error_code ec;
  // A bare file name has no parent to create, and a folder that already exists leaves `ec` clear.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    error = "cannot create the folder " + file.parent_path().string() + ": " + ec.message();
    return false;
  }
  if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace engine

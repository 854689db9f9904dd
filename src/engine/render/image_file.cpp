/*
 * Reads a whole file into memory, checks the picture size its header claims, and only then decodes
 * it to four bytes per pixel. A failure at any step fills `error` and returns false with `out`
 * left empty, since `out` is reset at the start and filled last.
 */
#include "engine/render/image_file.h"

#include <fstream>
#include <iterator>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace engine {

bool readImageFile(const std::filesystem::path& file, ImagePixels& out, std::string& error) {
  out = {};
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot read the file";
    return false;
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  int w = 0, h = 0, channels = 0;
  // The decoder takes the length as an int, so a longer file is turned away before the cast. Only
  // the header is parsed here, which gives the size before memory for the pixels is needed.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX) ||
      !stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels)) {
    error = file.string() + ": not a PNG picture";
    return false;
  }
  if (w < 1 || h < 1 || w > kMaxImageSide || h > kMaxImageSide) {
    error = file.string() + ": a picture of " + std::to_string(w) + " x " + std::to_string(h) +
            " pixels is too large";
    return false;
  }
  // The final 4 asks for RGBA whatever the file holds; `channels` receives the file's own count,
  // so the copy below multiplies by 4 instead.
  unsigned char* pixels =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!pixels) {
    error = file.string() + ": " + stbi_failure_reason();
    return false;
  }
  out.width = w;
  out.height = h;
  out.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(pixels);
  return true;
}

}  // namespace engine

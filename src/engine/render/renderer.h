// What the frame loop asks of a renderer. The GL one draws into a window; the null one stands in
// for headless runs, where the frame loop is the same but there is nothing to look at.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class World;

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Where models, textures and the pictures that widgets name (Image.texture) are read from;
  // renderers that read none ignore it.
  virtual void setAssetRoot(const std::filesystem::path&) {}
  virtual void beginFrame() = 0;
  // The 3D level as the main camera sees it.
  virtual void drawScene(World& world) = 0;
  // The widget canvases, over the level, in scene order.
  virtual void drawUi(World& world) = 0;
  virtual void endFrame() = 0;
  // Writes the last finished frame as a PNG; on failure returns false and says why in `error`.
  virtual bool screenshot(const std::filesystem::path& file, std::string& error) = 0;
};

}  // namespace engine

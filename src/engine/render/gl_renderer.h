// The windowed renderer, on OpenGL 3.3 core: the level as lit unit shapes seen from the main
// camera, then the widget canvases on top. Draws into an offscreen frame that is copied to the
// window, so the last frame can always be saved. Needs the window's GL context to be current.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class Log;
class GlFrameTarget;
class GlMesh;
class GlShader;
class GlUiPainter;
class MeshRenderer;

class GlRenderer : public Renderer {
 public:
  // Null, with the reason in `error`, when the context cannot run our shaders.
  static std::unique_ptr<GlRenderer> create(Log& log, std::string& error);
  ~GlRenderer() override;

  // The size of the window's drawable in pixels; the frame follows it from the next beginFrame.
  void setDrawableSize(int width, int height);
  // Copy the finished frame to the window's framebuffer in endFrame (off for tests).
  void setPresent(bool present) { present_ = present; }

  void beginFrame() override;
  void drawScene(World& world) override;
  void drawUi(World& world) override;
  void endFrame() override;
  void setAssetRoot(const std::filesystem::path& root) override;
  bool screenshot(const std::filesystem::path& file, std::string& error) override;

 private:
  explicit GlRenderer(Log& log);
  bool init(std::string& error);
  void drawMeshes(const std::vector<MeshRenderer*>& meshes, bool transparent);

  Log& log_;
  std::unique_ptr<GlFrameTarget> target_;
  std::unique_ptr<GlShader> lit_;
  std::array<std::unique_ptr<GlMesh>, 5> meshes_;
  std::unique_ptr<GlUiPainter> ui_;
  int width_ = 1280, height_ = 720;
  bool present_ = true;
  bool framebufferFailed_ = false;
  bool frameDone_ = false;
};

}  // namespace engine

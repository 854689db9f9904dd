// The windowed renderer, on OpenGL 3.3 core: the level as the main camera sees it, lit by the sun
// with its shadow map, the sky's ambient and the headlights, under a sky with clouds and a haze
// towards the horizon; then particles and track marks; then the widget canvases on top. Draws
// into an offscreen frame that is copied to the window, so the last frame can always be saved.
// Needs the window's GL context to be current.
// A frame that would show exactly the picture already on screen (a still menu) is not drawn
// again: drawScene and drawUi gather what to draw, and endFrame draws only when it changed.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/render_frame.h"
#include "engine/render/renderer.h"
#include "engine/ui/widget_draw.h"

namespace engine {

class Log;
class GlAssetCache;
class GlEffects;
class GlFrameTarget;
class GlShadowMap;
class GlSky;
class GlTexture;
class GlUiPainter;
class GlWorldPass;
struct FrameLighting;

class GlRenderer : public Renderer {
 public:
  // Side of the sun's shadow map in texels.
  static constexpr int kShadowMapSize = 1024;

  // Null, with the reason in `error`, when the context cannot run our shaders.
  static std::unique_ptr<GlRenderer> create(Log& log, std::string& error);
  ~GlRenderer() override;

  // The size of the window's drawable in pixels; the frame follows it from the next beginFrame.
  void setDrawableSize(int width, int height);
  // Copy the finished frame to the window's framebuffer in endFrame (off for tests).
  void setPresent(bool present) { present_ = present; }
  // Whether the last endFrame put a new picture in the window's framebuffer (else the window
  // still shows the one before, and needs no swap).
  bool presented() const { return presented_; }
  // The window's picture was lost (exposed, resized, shown again): the next frame is drawn and
  // presented even if nothing in it changed.
  void invalidate() { invalid_ = true; }
  // Frames drawn, and frames left as they were, since the renderer was made.
  long framesDrawn() const { return framesDrawn_; }
  long framesKept() const { return framesKept_; }

  void beginFrame() override;
  void drawScene(World& world) override;
  void drawUi(World& world) override;
  void endFrame() override;
  void setAssetRoot(const std::filesystem::path& root) override;
  bool screenshot(const std::filesystem::path& file, std::string& error) override;

 private:
  explicit GlRenderer(Log& log);
  bool init(std::string& error);
  void gatherScene(World& world);
  uint64_t signature() const;
  void drawGatheredScene();
  void drawShadowMap();
  void drawSky();

  Log& log_;
  std::unique_ptr<GlAssetCache> assets_;
  std::unique_ptr<GlTexture> white_;
  std::unique_ptr<GlFrameTarget> target_;
  std::unique_ptr<GlWorldPass> world_;
  std::unique_ptr<GlShadowMap> shadows_;
  std::unique_ptr<GlSky> sky_;
  std::unique_ptr<GlEffects> effects_;
  std::unique_ptr<GlUiPainter> ui_;
  int width_ = 1280, height_ = 720;
  bool present_ = true;
  bool framebufferFailed_ = false;
  bool frameDone_ = false;
  bool presented_ = false;
  bool invalid_ = true;
  uint64_t lastSignature_ = 0;
  long framesDrawn_ = 0;
  long framesKept_ = 0;
  // What the frame holds, gathered in drawScene for endFrame.
  RenderFrame frame_;
  std::unique_ptr<FrameLighting> lighting_;
  std::vector<WidgetDraw> widgets_;
};

}  // namespace engine

// The UI pass of the GL renderer. The widget toolkit lays the canvases out for the frame's size
// (scaled to fit whole, keeping the 1920x1080 shape) and hands over neutral draw items in scene
// order; this turns them into coloured quads and DejaVu Sans text over the level.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/font_atlas.h"

namespace engine {

class Log;
class World;
class GlShader;
struct WidgetDraw;
struct UiRect;

class GlUiPainter {
 public:
  static std::unique_ptr<GlUiPainter> create(Log& log, std::string& error);
  ~GlUiPainter();

  void draw(World& world, int frameWidth, int frameHeight);

 private:
  struct Vertex {
    float x, y, u, v, r, g, b, a;
  };

  GlUiPainter() = default;
  bool init(Log& log, std::string& error);
  void drawItem(const WidgetDraw& d);
  void quad(const UiRect& r, Vec2 uvMin, Vec2 uvMax, Color c);
  void text(const WidgetDraw& d);
  void flush(unsigned texture);
  void setClip(const WidgetDraw& d);

  FontAtlas font_;
  bool haveFont_ = false;
  std::unique_ptr<GlShader> shader_;
  unsigned fontTexture_ = 0, whiteTexture_ = 0, vao_ = 0, vbo_ = 0;
  std::vector<Vertex> batch_;
  int frameHeight_ = 0;
};

}  // namespace engine

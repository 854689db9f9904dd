// The UI pass of the GL renderer. The widget toolkit lays the canvases out for the frame's size
// (scaled to fit whole, keeping the 1920x1080 shape) and hands over neutral draw items in scene
// order; this turns them into coloured or pictured quads (turned where the widget is turned) and
// DejaVu Sans text, with a drop shadow where it asks for one, over the level.
// Pictures are read from the asset folder on first use and kept; one that cannot be read is
// reported once and its widget drawn in its plain colour.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/data/asset_dir.h"
#include "engine/render/font_atlas.h"
#include "engine/ui/widget_draw.h"

namespace engine {

class Log;
class World;
class GlShader;
struct UiRect;

class GlUiPainter {
 public:
  static std::unique_ptr<GlUiPainter> create(Log& log, std::string& error);
  ~GlUiPainter();

  // What the widgets (and the engine's notice) put on a frame of that many pixels, in order.
  std::vector<WidgetDraw> collect(World& world, int frameWidth, int frameHeight) const;
  void draw(const std::vector<WidgetDraw>& draws, int frameWidth, int frameHeight);
  void setAssetRoot(std::filesystem::path root) { assetRoot_ = std::move(root); }

 private:
  struct Vertex {
    float x, y, u, v, r, g, b, a;
  };

  struct Picture {
    unsigned texture = 0;  // 0: could not be read
    float width = 0, height = 0;
  };

  explicit GlUiPainter(Log& log) : log_(log) {}
  bool init(std::string& error);
  void drawItem(const WidgetDraw& d);
  void picture(const WidgetDraw& d, const Picture& p, float fillRight);
  const Picture& pictureFor(const std::string& path);
  // A quad cut off at x = right (the end of a horizontal fill), its texture coordinates with it.
  void quad(const UiRect& r, Vec2 uvMin, Vec2 uvMax, Color c, float right);
  void quad(const UiRect& r, Vec2 uvMin, Vec2 uvMax, Color c);
  void text(const WidgetDraw& d);
  void textRun(const WidgetDraw& d, Vec2 offset, Color colour);
  // Turns the quads batched since `from` about the widget's centre by its rotation.
  void turn(std::size_t from, const WidgetDraw& d);
  void flush(unsigned texture, bool rgba = false);
  void setClip(const WidgetDraw& d);

  Log& log_;
  std::filesystem::path assetRoot_ = defaultAssetDir();
  std::map<std::string, Picture> pictures_;

  FontAtlas font_;
  bool haveFont_ = false;
  std::unique_ptr<GlShader> shader_;
  unsigned fontTexture_ = 0, whiteTexture_ = 0, vao_ = 0, vbo_ = 0;
  std::vector<Vertex> batch_;
  int frameHeight_ = 0;
};

}  // namespace engine

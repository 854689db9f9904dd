/*
 * Turns the widgets' draw items into textured triangles and draws them over the frame. collect()
 * gathers the items for a frame size and draw() paints them in order, so both need the same size.
 * Each item sets its clip, fills batch_ with quads, turns them if needed and ends in a flush,
 * which leaves the batch empty for the next item. That order matters, because scissor and texture
 * are GL state that holds for a whole draw call. Plain colours, glyphs and pictures share one
 * shader and one vertex format.
 */
#include "engine/render/gl_ui_painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include <epoxy/gl.h>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/gl_shader.h"
#include "engine/render/gl_vertex_layout.h"
#include "engine/render/image_file.h"
#include "engine/render/mat4.h"
#include "engine/ui/text_wrap.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget_draw.h"
#include "engine/ui/widget_painter.h"
#include "engine/ui/widget_tree.h"

namespace engine {

namespace {

// The attribute locations and sizes follow the Vertex struct as init() describes it to GL; change
// them together.
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// The font's coverage and the white texel of plain quads are single-channel; pictures are RGBA,
// tinted by the widget's colour.
const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uRgba;
out vec4 fragColor;
void main() {
  vec4 t = texture(uTexture, vUv);
  fragColor = uRgba == 1 ? vColor * t : vec4(vColor.rgb, vColor.a * t.r);
}
)";

// Makes a single-channel texture, or an RGBA one on request. The caller owns the id and has to
// delete it.
unsigned makeTexture(int w, int h, const uint8_t* pixels, bool rgba = false) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  // Rows are tightly packed; the default alignment of 4 would misread a single-channel image whose
  // width is not a multiple of four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, w, h, 0, rgba ? GL_RGBA : GL_RED,
               GL_UNSIGNED_BYTE, pixels);
  // There are no mipmaps, and GL's default minifying filter would treat the texture as incomplete
  // without them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

}  // namespace

// Ids still at 0 were never made, as after an init() that stopped at the shader, and are skipped.
GlUiPainter::~GlUiPainter() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (fontTexture_) glDeleteTextures(1, &fontTexture_);
  if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
  for (auto& [path, p] : pictures_)
    if (p.texture) glDeleteTextures(1, &p.texture);
}

std::unique_ptr<GlUiPainter> GlUiPainter::create(Log& log, std::string& error) {
  std::unique_ptr<GlUiPainter> p(new GlUiPainter(log));
  if (!p->init(error)) return nullptr;
  return p;
}

// Only a shader that fails to build stops the painter; a missing font is logged and leaves
// haveFont_ false, which text() checks.
bool GlUiPainter::init(std::string& error) {
  shader_ = std::make_unique<GlShader>();
  if (!shader_->build(kUiVertex, kUiFragment, error)) return false;
  std::string fontError;
  haveFont_ = font_.load(FontAtlas::kDefaultFont, fontError);
  // Without the font the widgets still draw, only without their labels.
  if (!haveFont_) log_.errorf("renderer: no text on screen: {}", fontError);
  if (haveFont_) fontTexture_ = makeTexture(font_.width(), font_.height(), font_.bitmap().data());
  const uint8_t white = 255;
  whiteTexture_ = makeTexture(1, 1, &white);

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  floatAttribute(0, 2, sizeof(Vertex), offsetof(Vertex, x));
  floatAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, u));
  floatAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, r));
  glBindVertexArray(0);
  return true;
}

// Asks the world's UiSystem to paint if there is one, and otherwise collects the widgets itself.
// Either way the items come back in paint order, later ones on top.
std::vector<WidgetDraw> GlUiPainter::collect(World& world, int frameWidth, int frameHeight) const {
  // Laid out for the frame's own pixels, so a high-density drawable stays sharp.
  Vec2 frame{static_cast<float>(frameWidth), static_cast<float>(frameHeight)};
  std::vector<WidgetDraw> draws;
  auto keep = [&draws](const WidgetDraw& d) { draws.push_back(d); };
  if (const auto* ui = world.service<UiSystem>())
    ui->paint(world, frame, keep);
  else
    paintWidgets(collectWidgets(world), frame, keep);
  return draws;
}

void GlUiPainter::draw(const std::vector<WidgetDraw>& draws, int frameWidth, int frameHeight) {
  frameHeight_ = frameHeight;
  Vec2 frame{static_cast<float>(frameWidth), static_cast<float>(frameHeight)};
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Colour blends by the widget's alpha; the frame's own alpha stays opaque, so a saved picture
  // shows what the window shows rather than holes where translucent panels lie.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  shader_->use();
  shader_->set("uProjection", Mat4::pixelOrtho(frame.x, frame.y));
  shader_->set("uTexture", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  for (const WidgetDraw& d : draws)
    drawItem(d);
  // A scissor box left on would also clip later draws and clears. Depth testing and culling stay
  // off on return.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

// Reads frameHeight_, which draw() sets before the first item.
void GlUiPainter::setClip(const WidgetDraw& d) {
  if (!d.clipped) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  // Scissor boxes count from the bottom-left; widget rectangles from the top-left.
  const UiRect& c = d.clipRect;
  // In a frame 1080 high, a clip from y = 100 to 300 starts at 1080 - 300 = 780 and is 200 high.
  // Sizes stop at 0 because GL rejects negative ones, so an inverted rectangle hides the item.
  glScissor(static_cast<GLint>(c.min.x), static_cast<GLint>(frameHeight_ - c.max.y),
            static_cast<GLsizei>(std::max(0.0f, c.width())),
            static_cast<GLsizei>(std::max(0.0f, c.height())));
}

void GlUiPainter::drawItem(const WidgetDraw& d) {
  setClip(d);
  if (d.kind == WidgetKind::Text) {
    text(d);
    return;
  }
  const UiRect& r = d.screenRect;
  // A fill of 0.25 on a rectangle from x = 100 to 300 ends at x = 150. An amount of 0 or less
  // leaves nothing to draw.
  float right =
      d.horizontalFill ? r.min.x + r.width() * std::clamp(d.fillAmount, 0.0f, 1.0f) : r.max.x;
  if (right <= r.min.x || r.height() <= 0) return;
  if (!d.texture.empty()) {
    // A picture that could not be read has texture 0, and the item falls through to the plain quad
    // below.
    const Picture& p = pictureFor(d.texture);
    if (p.texture) {
      picture(d, p, right);
      return;
    }
  }
  quad(r, {0, 0}, {1, 1}, d.color, right);
  turn(0, d);
  flush(whiteTexture_);
}

void GlUiPainter::turn(std::size_t from, const WidgetDraw& d) {
  if (d.rotation == 0) return;
  // Counter-clockwise as seen, with y pointing down the screen.
  float s = std::sin(d.rotation * kDegToRad), k = std::cos(d.rotation * kDegToRad);
  Vec2 o = d.screenRect.center();
  for (std::size_t i = from; i < batch_.size(); ++i) {
    Vertex& v = batch_[i];
    float x = v.x - o.x, y = v.y - o.y;
    // At 90 degrees s is 1 and k is 0, so a point 10 to the right of the centre moves to 10 above
    // it.
    v.x = o.x + x * k + y * s;
    v.y = o.y - x * s + y * k;
  }
}

const GlUiPainter::Picture& GlUiPainter::pictureFor(const std::string& path) {
  auto found = pictures_.find(path);
  if (found != pictures_.end()) return found->second;
  // The entry goes in before the file is read, so a failure is remembered as texture 0 and neither
  // tried nor logged again. References into a std::map stay valid when more pictures are added.
  Picture& p = pictures_[path];
  ImagePixels pixels;
  std::string error;
  if (!readImageFile(assetRoot_ / path, pixels, error)) {
    log_.errorf("renderer: the picture '{}' is drawn as a plain colour: {}", path, error);
    return p;
  }
  p.texture = makeTexture(pixels.width, pixels.height, pixels.rgba.data(), true);
  p.width = static_cast<float>(pixels.width);
  p.height = static_cast<float>(pixels.height);
  return p;
}

// Stretched whole, or in nine pieces: the corners keep their size, the edges stretch along one
// axis and the middle along both. Borders never take more than half the rectangle.
void GlUiPainter::picture(const WidgetDraw& d, const Picture& p, float right) {
  const UiRect& r = d.screenRect;
  if (d.sliceTexels <= 0 || d.slicePixels <= 0) {
    quad(r, {0, 0}, {1, 1}, d.color, right);
    turn(0, d);
    flush(p.texture, true);
    return;
  }
  // The border is slicePixels wide on screen and sliceTexels wide in the picture. With 20 pixels
  // on a rectangle 100 by 30, b is 15, so the middle row has no height and quad() drops it. With
  // 16 texels of a picture 64 wide, bu is 0.25 and the columns split at 0.25 and 0.75.
  float b = std::min({d.slicePixels, r.width() * 0.5f, r.height() * 0.5f});
  float bu = std::min(d.sliceTexels / p.width, 0.5f), bv = std::min(d.sliceTexels / p.height, 0.5f);
  const float xs[4] = {r.min.x, r.min.x + b, r.max.x - b, r.max.x};
  const float ys[4] = {r.min.y, r.min.y + b, r.max.y - b, r.max.y};
  const float us[4] = {0, bu, 1 - bu, 1};
  const float vs[4] = {0, bv, 1 - bv, 1};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      quad({{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}}, {us[col], vs[row]},
           {us[col + 1], vs[row + 1]}, d.color, right);
  // All nine pieces turn about the widget's centre, not their own, so they stay joined.
  turn(0, d);
  flush(p.texture, true);
}

void GlUiPainter::text(const WidgetDraw& d) {
  if (!haveFont_ || d.text.empty() || d.fontSize <= 0) return;
  // The shadow goes into the batch first, and triangles blend in batch order, so the letters land
  // on top of it. Its offset is 6% of the font size but at least a pixel: 1.92 at size 32, 1 at
  // size 12.
  if (d.shadowColor.a > 0) {
    float o = std::max(1.0f, d.fontSize * 0.06f);
    textRun(d, {o, o}, d.shadowColor);
  }
  textRun(d, {0, 0}, d.color);
  flush(fontTexture_);
}

void GlUiPainter::textRun(const WidgetDraw& d, Vec2 offset, Color colour) {
  // Wrapping measures with the same font and size that layout uses, so line breaks agree with the
  // drawn widths.
  std::vector<std::string> lines =
      d.wrap ? wrapText(d.text, d.screenRect.width(),
                        [&](std::string_view run) { return font_.measure(run, d.fontSize); })
             : splitLines(d.text);
  float lineH = font_.lineHeight(d.fontSize);
  const UiRect& r = d.screenRect;
  // The block of lines is centred on the rectangle's height: three lines of 24 around y = 100
  // start at 64. Text taller than the rectangle sticks out equally above and below.
  float top = r.center().y - lineH * static_cast<float>(lines.size()) * 0.5f;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    float w = font_.measure(lines[i], d.fontSize);
    // An alignment other than "Center" or "Right" counts as left.
    float x = offset.x + (d.alignment == "Center"  ? r.center().x - w * 0.5f
                          : d.alignment == "Right" ? r.max.x - w
                                                   : r.min.x);
    // The line box is a little taller than the glyphs; split the difference above and below.
    float baseline = offset.y + top + lineH * static_cast<float>(i) + (lineH - d.fontSize) * 0.5f +
                     font_.ascent(d.fontSize);
    font_.layout(lines[i], d.fontSize, {x, baseline}, [&](const GlyphQuad& g) {
      quad({g.min, g.max}, g.uvMin, g.uvMax, colour);
    });
  }
}

// Empty quads and those wholly beyond the cut are dropped here, which lets picture() send all nine
// pieces without checking them.
void GlUiPainter::quad(const UiRect& r, Vec2 uvMin, Vec2 uvMax, Color c, float right) {
  if (r.max.x <= r.min.x || r.max.y <= r.min.y || right <= r.min.x) return;
  if (right >= r.max.x) {
    quad(r, uvMin, uvMax, c);
    return;
  }
  // The texture is cut by the same share as the width, so a partial fill reveals the picture
  // instead of squeezing it.
  float k = (right - r.min.x) / (r.max.x - r.min.x);
  quad({r.min, {right, r.max.y}}, uvMin, {uvMin.x + (uvMax.x - uvMin.x) * k, uvMax.y}, c);
}

void GlUiPainter::quad(const UiRect& r, Vec2 uvMin, Vec2 uvMax, Color c) {
  Vertex a{r.min.x, r.min.y, uvMin.x, uvMin.y, c.r, c.g, c.b, c.a};
  Vertex b{r.max.x, r.min.y, uvMax.x, uvMin.y, c.r, c.g, c.b, c.a};
  Vertex cc{r.max.x, r.max.y, uvMax.x, uvMax.y, c.r, c.g, c.b, c.a};
  Vertex d{r.min.x, r.max.y, uvMin.x, uvMax.y, c.r, c.g, c.b, c.a};
  // Two triangles share the diagonal from a to cc, written out as six vertices because there is no
  // index buffer.
  batch_.insert(batch_.end(), {a, b, cc, a, cc, d});
}

// Relies on draw() having the shader in use, the vertex array bound and texture unit 0 active. An
// empty batch, such as text without visible glyphs, costs no draw call.
void GlUiPainter::flush(unsigned texture, bool rgba) {
  if (batch_.empty()) return;
  shader_->set("uRgba", rgba ? 1 : 0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // New storage for each flush lets the driver keep the old data for draws still under way.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)),
               batch_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
  batch_.clear();
}

}  // namespace engine

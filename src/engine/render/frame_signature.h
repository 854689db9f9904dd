// A fingerprint of everything a frame would put on screen. Two frames with the same fingerprint
// show the same picture, so the renderer can leave a still menu on screen instead of drawing it
// sixty times a second. FNV-1a over the values' bytes: cheap, and a change in any of them
// changes the fingerprint.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/mat4.h"

namespace engine {

struct WidgetDraw;

class FrameSignature {
 public:
  void bytes(const void* data, std::size_t size);
  void add(float v) { bytes(&v, sizeof v); }
  void add(int v) { bytes(&v, sizeof v); }
  void add(bool v) { add(v ? 1 : 0); }
  void add(std::string_view text);
  void add(Vec2 v);
  void add(Vec3 v);
  void add(const Color& c);
  void add(const Mat4& m);
  void add(const WidgetDraw& d);

  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace engine

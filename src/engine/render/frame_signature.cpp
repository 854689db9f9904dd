#include "engine/render/frame_signature.h"

#include "engine/ui/widget_draw.h"

namespace engine {

void FrameSignature::bytes(const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    hash_ ^= p[i];
    hash_ *= 1099511628211ull;
  }
}

void FrameSignature::add(std::string_view text) {
  // The length first, so "ab" + "c" and "a" + "bc" differ.
  add(static_cast<int>(text.size()));
  bytes(text.data(), text.size());
}

void FrameSignature::add(Vec2 v) {
  add(v.x);
  add(v.y);
}

void FrameSignature::add(Vec3 v) {
  add(v.x);
  add(v.y);
  add(v.z);
}

void FrameSignature::add(const Color& c) {
  add(c.r);
  add(c.g);
  add(c.b);
  add(c.a);
}

void FrameSignature::add(const Mat4& m) {
  bytes(m.m.data(), m.m.size() * sizeof(float));
}

// Every field of a draw that changes the picture belongs below; a field added to WidgetDraw
// changes its size and stops the build here until it is thought about.
static_assert(sizeof(WidgetDraw) == 232, "a new WidgetDraw field: add it to the frame signature");

void FrameSignature::add(const WidgetDraw& d) {
  add(static_cast<int>(d.kind));
  add(d.screenRect.min);
  add(d.screenRect.max);
  add(d.clipped);
  if (d.clipped) {
    add(d.clipRect.min);
    add(d.clipRect.max);
  }
  add(d.color);
  add(d.fillAmount);
  add(d.horizontalFill);
  add(d.texture);
  add(d.sliceTexels);
  add(d.slicePixels);
  add(d.rotation);
  add(d.shadowColor);
  add(d.text);
  add(d.fontSize);
  add(d.alignment);
  add(d.wrap);
  // The focus frame is drawn as widgets of its own; the flag is here for renderers that mark it.
  add(d.focused);
  add(d.sortOrder);
}

}  // namespace engine

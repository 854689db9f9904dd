// Every visible property of a widget is part of a frame's fingerprint: a change to any one of
// them must make the renderer draw again.
#include "engine/render/frame_signature.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/widget_draw.h"

namespace {

using engine::FrameSignature;
using engine::WidgetDraw;

// Each call starts a new signature and adds this one widget, so two results can differ only
// through the widgets, not through anything added earlier.
uint64_t signatureOf(const WidgetDraw& d) {
  FrameSignature s;
  s.add(d);
  return s.value();
}

// Pairs one edit of a widget with the name that a failing check prints.
struct Change {
  const char* name;
  std::function<void(WidgetDraw&)> apply;
};

TEST(FrameSignature, EveryVisiblePropertyOfAWidgetCounts) {
  WidgetDraw base;
  base.screenRect = {{10, 10}, {200, 60}};
  base.text = "150";
  base.fontSize = 24;
  const Change changes[] = {
      {"text", [](WidgetDraw& d) { d.text = "149"; }},
      {"colour", [](WidgetDraw& d) { d.color.a = 0.5f; }},
      {"fill", [](WidgetDraw& d) { d.fillAmount = 0.99f; }},
      {"place", [](WidgetDraw& d) { d.screenRect.min.x += 1; }},
      {"size", [](WidgetDraw& d) { d.fontSize = 25; }},
      {"kind", [](WidgetDraw& d) { d.kind = engine::WidgetKind::Text; }},
      {"clip", [](WidgetDraw& d) { d.clipped = true; }},
      {"alignment", [](WidgetDraw& d) { d.alignment = "Center"; }},
      {"texture", [](WidgetDraw& d) { d.texture = "ui/truck"; }},
      {"slices", [](WidgetDraw& d) { d.slicePixels = 8; }},
      {"order", [](WidgetDraw& d) { d.sortOrder = 1; }},
      {"turn", [](WidgetDraw& d) { d.rotation = 12; }},
      {"text_shadow", [](WidgetDraw& d) { d.shadowColor.a = 0.7f; }},
  };
  for (const Change& c : changes) {
    // Every edit gets a fresh copy of the base. If edits piled up, a property missing from the
    // signature would go unnoticed, because the earlier edits would already make the values
    // differ.
    WidgetDraw changed = base;
    c.apply(changed);
    EXPECT_NE(signatureOf(changed), signatureOf(base)) << c.name;
  }
  // Equal widgets must also agree; without this, a signature that came out different on every call
  // would pass the loop above.
  EXPECT_EQ(signatureOf(base), signatureOf(WidgetDraw(base)));
}

TEST(FrameSignature, TextsAreNotMistakenForTheirJoinedParts) {
  FrameSignature a, b;
  // Both sides join to "abc", so they differ only if the signature also takes in where one text
  // ends and the next begins.
  a.add(std::string("ab"));
  a.add(std::string("c"));
  b.add(std::string("a"));
  b.add(std::string("bc"));
  EXPECT_NE(a.value(), b.value());
}

}  // namespace

/*
 * Builds the object trees for the sandbox ads out of plain engine widgets. A Place describes where
 * a rectangle sits, widget turns it into an object, and label and face add text or a coloured
 * image to it. Banners and the full-screen ad are assembled from these pieces on layers made by
 * makeAdLayer. Both come out hidden, and the caller decides when to show them. Anchors and pivots
 * run from 0 to 1, with y = 1 at the top.
 */
#include "kits/ads/ad_widgets.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "kits/ads/sandbox_ad_screen.h"

namespace kits {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kBannerFace{1.0f, 0.97f, 0.86f, 1};
constexpr Color kBadge{0.98f, 0.76f, 0.10f, 1};
constexpr Color kInk{0.10f, 0.10f, 0.12f, 1};
constexpr Color kScreenFace{0.07f, 0.08f, 0.11f, 0.97f};
constexpr Color kPale{0.80f, 0.82f, 0.86f, 1};
constexpr Color kAction{0.20f, 0.45f, 0.85f, 1};

// By default a 100 x 100 box in the centre of its parent.
struct Place {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{};
  Vec2 size{100, 100};
};

Place stretched() {
  // The anchors sit on opposite corners and the size is zero, so the widget takes exactly its
  // parent's rectangle.
  return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}};
}

GameObject& widget(engine::World& world, GameObject& parent, const std::string& name,
                   const Place& p) {
  GameObject& o = world.createObject(name, &parent);
  auto& rt = o.addComponent<engine::RectTransform>();
  rt.anchorMin = p.anchorMin;
  rt.anchorMax = p.anchorMax;
  rt.pivot = p.pivot;
  rt.sizeDelta = p.size;
  rt.setAnchoredPosition(p.position);
  return o;
}

engine::Text& label(engine::World& world, GameObject& parent, const std::string& name,
                    const Place& p, const std::string& text, float fontSize, Color color) {
  auto& t = widget(world, parent, name, p).addComponent<engine::Text>();
  t.setText(text);
  t.fontSize = fontSize;
  t.color = color;
  t.alignment = "Center";
  return t;
}

// With blocksTouches on, the image takes touches itself instead of letting them through to what
// lies beneath.
engine::Image& face(GameObject& o, Color color, bool blocksTouches = true) {
  auto& image = o.addComponent<engine::Image>();
  image.color = color;
  image.raycastTarget = blocksTouches;
  return image;
}

// The marking every sandbox ad carries in its corner.
void testAdBadge(engine::World& world, GameObject& parent, Vec2 size, float fontSize) {
  // Anchor and pivot are both the top left corner, so the badge stays inside that corner whatever
  // the parent's size.
  GameObject& badge = widget(world, parent, "Test ad badge", {{0, 1}, {0, 1}, {0, 1}, {}, size});
  // The badge lets touches through, so it does not cover part of the ad beneath it.
  face(badge, kBadge, false);
  label(world, badge, "Test ad label", stretched(), "Test Ad", fontSize, kInk);
}

Place bannerPlace(AdSize size, AdPosition position) {
  // The adaptive size carries a height of 0, so its real height has to come from the layer.
  float height = size.kind == AdSizeKind::AdaptiveFullWidth ? adaptiveBannerHeight() : size.height;
  Place p;
  p.size = {size.width, height};
  float x = 0.5f, y = 1;
  switch (position) {
    case AdPosition::Top:
      x = 0.5f, y = 1;
      break;
    case AdPosition::Bottom:
      x = 0.5f, y = 0;
      break;
    case AdPosition::TopLeft:
      x = 0, y = 1;
      break;
    case AdPosition::TopRight:
      x = 1, y = 1;
      break;
    case AdPosition::BottomLeft:
      x = 0, y = 0;
      break;
    case AdPosition::BottomRight:
      x = 1, y = 0;
      break;
    case AdPosition::Center:
      x = 0.5f, y = 0.5f;
      break;
  }
  // Using one point for both anchors and the pivot puts the banner flush against its edge or
  // corner: a standard banner at Bottom gets (0.5, 0) and covers x 320 to 640 on the 960 wide
  // layer.
  p.anchorMin = p.anchorMax = p.pivot = {x, y};
  if (size.kind == AdSizeKind::AdaptiveFullWidth) {
    // Across the whole width, at the top, the bottom or the middle of the screen.
    p.anchorMin = {0, y};
    // Only y survives from the chosen position, so TopLeft, Top and TopRight all give the same
    // adaptive banner.
    p.anchorMax = {1, y};
    p.pivot = {0.5f, y};
    // The width comes from the anchors; a value here would be added to the full width.
    p.size.x = 0;
  }
  return p;
}

std::string bannerCaption(AdSize size) {
  switch (size.kind) {
    case AdSizeKind::Standard:
      return "Sandbox banner 320 x 50";
    case AdSizeKind::MediumRectangle:
      return "Sandbox medium rectangle\n300 x 250";
    case AdSizeKind::AdaptiveFullWidth:
      return "Sandbox adaptive banner, full width";
  }
  return "Sandbox banner";
}

// The button finds its handler by type name and operation name, so the text passed in must match
// an operation of SandboxAdScreen on the screen object.
engine::Button& boundButton(GameObject& o, GameObject& screen, const char* operation) {
  auto& b = o.addComponent<engine::Button>();
  b.target = engine::Live<GameObject>(&screen);
  b.targetType = SandboxAdScreen::kTypeName;
  b.method = operation;
  return b;
}

}  // namespace

float adaptiveBannerHeight() {
  // As the phones size it: 15 % of the screen's height, kept between 50 and 90.
  return std::clamp(kLayerHeight * 0.15f, 50.0f, 90.0f);
}

GameObject& makeAdLayer(engine::World& world, const std::string& name, int sortOrder) {
  GameObject& o = world.createObject(name);
  // The layer has to outlive scene changes, since the stage keeps using it from scene to scene.
  world.dontDestroyOnLoad(o);
  auto& canvas = o.addComponent<engine::Canvas>();
  canvas.referenceWidth = kLayerWidth;
  canvas.referenceHeight = kLayerHeight;
  canvas.sortOrder = sortOrder;
  o.addComponent<engine::RectTransform>();
  return o;
}

GameObject& makeBannerWidget(engine::World& world, GameObject& layer, const std::string& unitId,
                             AdSize size, AdPosition position) {
  GameObject& banner =
      widget(world, layer, "Sandbox banner " + unitId, bannerPlace(size, position));
  // Hidden until placeBanner applies the visibility it was asked for.
  banner.setActive(false);
  face(banner, kBannerFace);
  bool big = size.kind == AdSizeKind::MediumRectangle;
  testAdBadge(world, banner, big ? Vec2{90, 26} : Vec2{60, 18}, big ? 16 : 12);
  label(world, banner, "Caption", stretched(), bannerCaption(size), big ? 22 : 15, kInk);
  return banner;
}

AdScreenWidgets makeAdScreen(engine::World& world) {
  GameObject& root = makeAdLayer(world, "Sandbox ad screen", kFullScreenLayerOrder);
  root.setActive(false);
  // The stage fetches this component right after the screen is built to link itself to it, and
  // both buttons target it.
  root.addComponent<SandboxAdScreen>();
  GameObject& backdrop = widget(world, root, "Backdrop", stretched());
  // The backdrop covers the whole layer and takes touches, so the game's own widgets below do not
  // get them.
  face(backdrop, kScreenFace);
  testAdBadge(world, backdrop, {120, 32}, 20);
  AdScreenWidgets w;
  w.root = &root;
  // The title, detail, countdown and action button are stacked by their offset from the centre at
  // y 270. The title covers 350 to 410 and the detail 280 to 340, so moving or enlarging one means
  // checking its neighbours.
  w.title =
      &label(world, backdrop, "Title",
             {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 110}, {860, 60}}, "", 40, {1, 1, 1, 1});
  w.detail = &label(world, backdrop, "Detail",
                    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {860, 60}}, "", 20, kPale);
  // Starts empty and stays so for an ad without a video; the stage rewrites it while a video runs.
  w.countdown =
      &label(world, backdrop, "Countdown",
             {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -30}, {860, 40}}, "", 26, kBadge);
  GameObject& click = widget(world, backdrop, "Learn more",
                             {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120}, {300, 54}});
  face(click, kAction);
  boundButton(click, root, "Click");
  label(world, click, "Learn more label", stretched(), "Learn more (test ad)", 20, {1, 1, 1, 1});
  // Anchored at the top right and moved in by 16 units, so it covers x 814 to 944 and y 476 to
  // 524.
  GameObject& close =
      widget(world, backdrop, "Close", {{1, 1}, {1, 1}, {1, 1}, {-16, -16}, {130, 48}});
  face(close, {1, 1, 1, 1});
  boundButton(close, root, "Close");
  // Handed out because the stage changes this text between Close and Skip.
  w.closeLabel = &label(world, close, "Close label", stretched(), "Close", 22, kInk);
  return w;
}

}  // namespace kits

/*
 * Places the frame's mesh renderers once, then draws them in separate passes over the same list.
 * gather() rebuilds items_ and raises frame_; drawShadows(), drawSolid() and drawSeeThrough() then
 * pick from items_ what their own view can see, so init() has to run before them all and gather()
 * before any drawing. Lit draws go through drawList(), which finds or builds a shader variant for
 * each item and loads the frame's shared uniforms the first time a variant is used after a
 * gather(). The drawn count starts at zero in drawSolid() and goes on growing in drawSeeThrough().
 */
#include "engine/render/gl_world_pass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <epoxy/gl.h>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/frame_signature.h"
#include "engine/render/gl_asset_cache.h"
#include "engine/render/gl_mesh.h"
#include "engine/render/gl_texture.h"
#include "engine/render/mesh_data.h"
#include "engine/render/render_frame.h"

namespace engine {

namespace {

constexpr Shape kShapes[] = {Shape::Box, Shape::Cylinder, Shape::Sphere, Shape::Plane,
                             Shape::Wedge};
constexpr int kShadowUnit = 1;
constexpr float kHugeRadius = 500;  // metres

// Normals go through the inverse transpose of rotation times scale: the rotation's columns, each
// divided by its scale.
std::array<float, 9> normalMatrixOf(Quat rotation, Vec3 scale) {
  Mat4 r = Mat4::rotation(rotation);
  const float s[3] = {scale.x, scale.y, scale.z};
  std::array<float, 9> out{};
  for (int c = 0; c < 3; ++c) {
    // An axis scaled to nearly nothing gets a zero column instead of a division by zero. With
    // scale (2, 1, 1) the first column is halved and the others stay as they are.
    float k = std::fabs(s[c]) > 1e-6f ? 1.0f / s[c] : 0.0f;
    for (int row = 0; row < 3; ++row)
      out[static_cast<std::size_t>(c) * 3 + static_cast<std::size_t>(row)] = r.at(row, c) * k;
  }
  return out;
}

Color times(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Vec3 rgb(Color c) {
  return {c.r, c.g, c.b};
}

Color plus(Color a, Color b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, 1};
}

}  // namespace

GlWorldPass::GlWorldPass(Log& log, GlAssetCache& assets, const GlTexture& white)
    : log_(log), assets_(assets), white_(white) {}
GlWorldPass::~GlWorldPass() = default;

bool GlWorldPass::Program::build(const std::string& defines, std::string& error) {
  if (!shader.build(shaders::kWorldVertex, shaders::kWorldFragment, error, defines)) return false;
  model = shader.uniform("uModel");
  normalMatrix = shader.uniform("uNormalMatrix");
  objectScale = shader.uniform("uObjectScale");
  uvScale = shader.uniform("uUvScale");
  color = shader.uniform("uColor");
  emissive = shader.uniform("uEmissive");
  shininess = shader.uniform("uShininess");
  return true;
}

// The bits are or-ed together into the key of programs_, and definesOf() turns the same key into
// shader source. Shadows with foam, for example, is 4 + 2 = 6.
enum VariantBit { kWater = 1, kFoam = 2, kShadows = 4, kSpots = 8, kShiny = 16 };

std::string definesOf(int bits) {
  std::string d;
  if (bits & kWater) d += "#define WATER\n";
  if (bits & kFoam) d += "#define FOAM\n";
  if (bits & kShadows) d += "#define SHADOWS\n";
  if (bits & kSpots) d += "#define SPOTS\n";
  if (bits & kShiny) d += "#define SHINY\n";
  return d;
}

bool GlWorldPass::init(std::string& error) {
  // The common variants are built now, so a driver that cannot run them says so at once.
  for (int bits : {0, int(kShadows), kWater | kShadows}) {
    auto p = std::make_unique<Program>();
    if (!p->build(definesOf(bits), error)) return false;
    programs_[bits] = std::move(p);
  }
  if (!depth_.build(shaders::kDepthVertex, shaders::kDepthFragment, error)) return false;
  depthModel_ = depth_.uniform("uModel");
  for (Shape s : kShapes)
    shapes_[static_cast<std::size_t>(s)] = std::make_unique<GlMesh>(MeshData::build(s));
  return true;
}

void GlWorldPass::gather(const RenderFrame& frame, Vec3 eye) {
  // A new frame number makes every variant's stored one stale, so setFrame() sends the shared
  // uniforms again. The first gather() makes it 1, which a fresh Program, holding 0, cannot match.
  ++frame_;
  items_.clear();
  for (const MeshRenderer* mr : frame.meshes)
    addItems(*mr, eye);
}

void GlWorldPass::addItems(const MeshRenderer& mr, Vec3 eye) {
  const GlModel* model = mr.hasModel() ? assets_.model(mr.model) : nullptr;
  auto shape = mr.hasModel() ? std::nullopt : mr.shapeKind();
  // A renderer whose model cannot be had is skipped; it does not fall back to a unit shape,
  // because the shape is looked up only when no model is named.
  if (!model && !shape) return;
  const Transform& t = mr.transform();
  DrawItem base;
  base.scale = t.lossyScale();
  Quat rotation = t.rotation();
  Vec3 position = t.position();
  base.model = Mat4::trs(position, rotation, base.scale);
  base.normalMatrix = normalMatrixOf(rotation, base.scale);
  base.surface = mr.surfaceKind().value_or(Surface::Lit);
  base.castShadows = mr.castShadows && base.surface == Surface::Lit;
  base.uvScale = mr.uvScale;
  base.uvOffset = mr.uvOffset;
  Vec3 lo = model ? model->boundsMin : Vec3{-0.5f, -0.5f, -0.5f};
  Vec3 hi = model ? model->boundsMax : Vec3{0.5f, 0.5f, 0.5f};
  base.centre = base.model.transformPoint((lo + hi) * 0.5f);
  // The bounding sphere's radius is half the diagonal of the scaled box, so no rotation can carry
  // a corner outside it. A unit shape scaled by (2, 1, 1) has half extents (1, 0.5, 0.5) and a
  // radius of about 1.22.
  base.radius = ((hi - lo) * 0.5f).scaled(base.scale).length();
  base.depth = distance(base.centre, eye);
  // Foam runs along a shore and fades across it: it repeats only along.
  auto wrap =
      base.surface == Surface::Foam ? GlTexture::Wrap::RepeatAcross : GlTexture::Wrap::Repeat;
  const GlTexture* own = mr.texture.empty() ? nullptr : assets_.texture(mr.texture, wrap);
  if (shape) {
    DrawItem& d = items_.emplace_back(base);
    d.mesh = shapes_[static_cast<std::size_t>(*shape)].get();
    d.texture = own ? own : &white_;
    d.color = mr.color;
    d.emissive = mr.emissive;
    d.transparent = mr.transparent();
    d.shininess = d.surface == Surface::Water ? 1.0f : 0.0f;
    return;
  }
  for (const GlModelPart& part : model->parts) {
    DrawItem& d = items_.emplace_back(base);
    const Material& m = part.material;
    d.mesh = part.mesh.get();
    const GlTexture* tex = own ? own : assets_.texture(m.texture);
    d.texture = tex ? tex : &white_;
    d.color = times(m.baseColor, mr.color);
    d.emissive = plus(m.emissive, mr.emissive);
    d.transparent = m.transparent || mr.transparent();
    // A see-through part drops out of the shadow map while the solid parts of the same model still
    // cast.
    d.castShadows = base.castShadows && !m.transparent;
    d.shininess = m.shininess;
  }
}

void GlWorldPass::sign(FrameSignature& sig) const {
  for (const DrawItem& d : items_) {
    // Which mesh and texture, by their addresses.
    auto mesh = reinterpret_cast<std::uintptr_t>(d.mesh);
    auto texture = reinterpret_cast<std::uintptr_t>(d.texture);
    sig.bytes(&mesh, sizeof mesh);
    sig.bytes(&texture, sizeof texture);
    sig.add(static_cast<int>(d.surface));
    sig.add(d.model);
    sig.add(d.color);
    sig.add(d.emissive);
    sig.add(d.uvScale);
    sig.add(d.uvOffset);
    sig.add(d.castShadows);
  }
}

bool GlWorldPass::moving() const {
  for (const DrawItem& d : items_)
    if (d.surface != Surface::Lit) return true;
  return false;
}

void GlWorldPass::drawShadows(const ShadowView& view) {
  depth_.use();
  depth_.set("uShadowViewProj", view.viewProj);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Both faces are drawn, so the stored depths are pushed a little away from the light; without
  // this, lit surfaces would shadow themselves in stripes.
  glPolygonOffset(1.5f, 3.0f);
  for (const DrawItem& d : items_) {
    if (!d.castShadows || d.transparent || !view.volume.intersectsSphere(d.centre, d.radius))
      continue;
    GlShader::set(depthModel_, d.model);
    d.mesh->draw();
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

GlWorldPass::Program* GlWorldPass::programFor(const DrawItem& d, const FrameLighting& l) {
  // Water takes no spot or shiny bit, which keeps the number of variants down. A lit item with
  // shininess 0.3 under a shadowing sun and no spots gets 4 + 16 = 20.
  int bits = l.shadowStrength > 0 ? kShadows : 0;
  if (d.surface == Surface::Water) {
    bits |= kWater;
  } else {
    if (d.surface == Surface::Foam) bits |= kFoam;
    if (l.spotCount > 0) bits |= kSpots;
    if (d.shininess > 0) bits |= kShiny;
  }
  auto it = programs_.find(bits);
  if (it != programs_.end()) return it->second.get();
  auto p = std::make_unique<Program>();
  std::string error;
  if (!p->build(definesOf(bits), error)) {
    log_.errorf("renderer: a shader variant does not build, its surfaces are not drawn: {}", error);
    p.reset();
  }
  // A failed build is stored as null, so the next lookup finds it and returns null without
  // compiling or logging again.
  return (programs_[bits] = std::move(p)).get();
}

void GlWorldPass::setFrame(Program& p, const FrameLighting& l) {
  GlShader& s = p.shader;
  s.use();
  // use() comes before this test because drawItem() writes to the bound program even when the
  // shared values are already there. It also means that both lit passes after one gather() must be
  // given the same lighting: a variant used in the first would keep those values in the second.
  if (p.frame == frame_) return;
  p.frame = frame_;
  s.set("uViewProj", l.viewProj);
  s.set("uShadowViewProj", l.shadowViewProj);
  s.set("uCameraPos", l.cameraPos);
  s.set("uSunDir", l.sunDir);
  s.set("uSunColor", rgb(l.sunColor));
  s.set("uSkyAmbient", rgb(l.skyAmbient));
  s.set("uGroundAmbient", rgb(l.groundAmbient));
  s.set("uFogColor", rgb(l.fogColor));
  s.set("uZenithColor", rgb(l.zenithColor));
  float span = l.fogEnd - l.fogStart;
  // The shader gets the start and the inverse of the span, so a haze from 100 to 300 sends 0.005.
  // An end at or before the start sends 0, which avoids dividing by zero.
  s.set("uFogRange", Vec2{l.fogStart, span > 0 ? 1.0f / span : 0.0f});
  s.set("uShadowStrength", l.shadowStrength);
  s.set("uTime", l.time);
  s.set("uTexture", 0);
  s.set("uShadowMap", kShadowUnit);
  GlShader::setVec4s(s.uniform("uSpotPos"), shaders::kMaxSpotLights, l.spotPos.data());
  GlShader::setVec4s(s.uniform("uSpotDir"), shaders::kMaxSpotLights, l.spotDir.data());
  GlShader::setVec4s(s.uniform("uSpotColor"), shaders::kMaxSpotLights, l.spotColor.data());
}

void GlWorldPass::drawItem(Program& p, const DrawItem& d) {
  GlShader::set(p.model, d.model);
  GlShader::setMat3(p.normalMatrix, d.normalMatrix.data());
  GlShader::set(p.objectScale, d.scale);
  // Scale and offset travel together in one four-part value: scale in r and g, offset in b and a.
  GlShader::set(p.uvScale, Color{d.uvScale.x, d.uvScale.y, d.uvOffset.x, d.uvOffset.y});
  GlShader::set(p.color, d.color);
  GlShader::set(p.emissive, d.emissive);
  GlShader::set(p.shininess, d.shininess);
  d.texture->bind(0);
  d.mesh->draw();
  ++drawn_;
}

void GlWorldPass::drawList(const std::vector<const DrawItem*>& list, const FrameLighting& l) {
  Program* current = nullptr;
  for (const DrawItem* d : list) {
    Program* p = programFor(*d, l);
    if (!p) continue;
    if (p != current) {
      setFrame(*p, l);
      current = p;
    }
    drawItem(*p, *d);
  }
}

void GlWorldPass::drawSolid(const FrameLighting& l, const Frustum& frustum) {
  drawn_ = 0;
  std::vector<const DrawItem*> list;
  for (const DrawItem& d : items_)
    if (!d.transparent && frustum.intersectsSphere(d.centre, d.radius)) list.push_back(&d);
  // Near to far: what is drawn first hides what lies behind it, and the hidden pixels are
  // never shaded (a software rasteriser spends most of its frame on shading).
  // The ground under everything spreads kilometres round its middle: it goes last, where only
  // what nothing else covers is shaded.
  auto key = [](const DrawItem* d) {
    // Sorting is by the near edge of the sphere: depth 30 with radius 5 gives 25, and a camera
    // inside the sphere gives a negative key.
    return d->radius > kHugeRadius ? 1e9f : d->depth - d->radius;
  };
  std::sort(list.begin(), list.end(),
            [&](const DrawItem* a, const DrawItem* b) { return key(a) < key(b); });
  drawList(list, l);
}

// Has to run after drawSolid(), which resets the drawn count and fills the picture that these
// items blend over.
void GlWorldPass::drawSeeThrough(const FrameLighting& l, const Frustum& frustum) {
  std::vector<const DrawItem*> list;
  for (const DrawItem& d : items_)
    if (d.transparent && frustum.intersectsSphere(d.centre, d.radius)) list.push_back(&d);
  // Far to near, so nearer glass blends over what lies behind it.
  std::sort(list.begin(), list.end(),
            [](const DrawItem* a, const DrawItem* b) { return a->depth > b->depth; });
  drawList(list, l);
}

}  // namespace engine

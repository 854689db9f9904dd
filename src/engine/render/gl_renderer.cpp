/*
 * Gathers a frame first and draws it afterwards, if it differs from the last one drawn. beginFrame
 * readies the target, drawScene and drawUi fill frame_, lighting_ and widgets_, and endFrame
 * hashes these into a signature that decides between keeping the old picture and drawing. A drawn
 * frame runs from shadow map through solids, sky, marks, see-through things and particles to the
 * widgets. The gathered frame points at objects of the world, so these must live until endFrame
 * returns.
 */
#include "engine/render/gl_renderer.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/frame_signature.h"
#include "engine/render/gl_asset_cache.h"
#include "engine/render/gl_effects.h"
#include "engine/render/gl_frame_target.h"
#include "engine/render/gl_shadow_map.h"
#include "engine/render/gl_sky.h"
#include "engine/render/gl_texture.h"
#include "engine/render/gl_ui_painter.h"
#include "engine/render/gl_world_pass.h"
#include "engine/render/light.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/png_file.h"
#include "engine/render/sky.h"
#include "engine/render/spot_light.h"
#include "engine/render/track_marks.h"

namespace engine {

namespace {

constexpr int kShadowUnit = 1;
const Vec3 kDefaultSunDir = Vec3{0.3f, -1.0f, 0.5f}.normalized();
constexpr Color kDefaultAmbient{0.35f, 0.38f, 0.42f, 1};

// The nearest few headlights, packed the way the lit shader reads them.
void packSpotLights(const RenderFrame& frame, Vec3 eye, FrameLighting& l) {
  // Sorting a copy leaves the frame's own list in its order. Lights beyond the shader's limit are
  // dropped, farthest first.
  std::vector<const SpotLight*> spots(frame.spotLights.begin(), frame.spotLights.end());
  std::sort(spots.begin(), spots.end(), [&](const SpotLight* a, const SpotLight* b) {
    return distance(a->position(), eye) < distance(b->position(), eye);
  });
  l.spotCount = std::min<int>(static_cast<int>(spots.size()), shaders::kMaxSpotLights);
  // The shader always reads all four; the unused ones reach nowhere and give no light.
  l.spotPos.fill(0);
  l.spotDir.fill(0);
  l.spotColor.fill(0);
  for (int i = 0; i < shaders::kMaxSpotLights; ++i) {
    // Each light takes four floats in each array, so light 2 starts at index 8.
    std::size_t o = static_cast<std::size_t>(i) * 4;
    if (i >= l.spotCount) {
      l.spotPos[o + 3] = 1;
      l.spotDir[o + 1] = -1;
      l.spotColor[o + 3] = 1;
      continue;
    }
    const SpotLight& s = *spots[static_cast<std::size_t>(i)];
    Vec3 p = s.position(), d = s.direction().normalized();
    // The angle is the full cone, so it is halved. For 60 degrees the outer edge is cos 30 = 0.866
    // and the inner edge, at 0.8 of the half angle, is cos 24 = 0.914; the larger cosine belongs
    // to the narrower cone.
    float half = std::clamp(s.angle, 1.0f, 179.0f) * 0.5f * kDegToRad;
    float k = std::max(0.0f, s.intensity);
    l.spotPos[o] = p.x, l.spotPos[o + 1] = p.y, l.spotPos[o + 2] = p.z;
    l.spotPos[o + 3] = std::max(0.1f, s.range);
    l.spotDir[o] = d.x, l.spotDir[o + 1] = d.y, l.spotDir[o + 2] = d.z;
    l.spotDir[o + 3] = std::cos(half);
    l.spotColor[o] = s.color.r * k, l.spotColor[o + 1] = s.color.g * k;
    l.spotColor[o + 2] = s.color.b * k, l.spotColor[o + 3] = std::cos(half * 0.8f);
  }
}

// Needs a camera in the frame. It starts from a fresh FrameLighting, so nothing carries over from
// the frame before, such as a shadow strength.
FrameLighting lightingOf(const RenderFrame& frame, float aspect, float time) {
  const Camera& cam = *frame.camera;
  FrameLighting l;
  l.viewProj = cam.projectionMatrix(aspect) * cam.viewMatrix();
  l.cameraPos = cam.transform().position();
  const Light* light = frame.light;
  l.sunDir = light ? light->direction().normalized() : kDefaultSunDir;
  Color lc = light ? light->color : Color{1, 1, 1, 1};
  float k = light ? light->intensity : 1.0f;
  l.sunColor = {lc.r * k, lc.g * k, lc.b * k, 1};
  l.skyAmbient = l.groundAmbient = light ? light->ambient : kDefaultAmbient;
  // The camera's clear colour serves as haze and zenith until a sky, if there is one, replaces
  // them along with the ambient light.
  l.fogColor = l.zenithColor = cam.clearColor;
  if (const Sky* sky = frame.sky) {
    l.skyAmbient = sky->skyAmbient;
    l.groundAmbient = sky->groundAmbient;
    l.fogColor = sky->horizonColor;
    l.zenithColor = sky->zenithColor;
    l.fogStart = sky->fogStart;
    l.fogEnd = sky->fogEnd;
  }
  l.time = time;
  packSpotLights(frame, l.cameraPos, l);
  return l;
}

// The square the sun's map covers sits mostly ahead of the camera, where the road and truck are.
void fitShadows(const RenderFrame& frame, int mapSize, FrameLighting& l) {
  const Light* light = frame.light;
  // Leaving early keeps the shadow strength at its default, which drawShadowMap tests before it
  // draws.
  if (!light || !light->shadows || light->shadowDistance <= 0) return;
  float radius = light->shadowDistance * 0.5f;
  Vec3 ahead = frame.camera->transform().forward();
  // Only the heading counts, so looking up or down does not move the shadowed area. A camera
  // pointing straight up or down has no heading, and a fixed forward is used.
  ahead.y = 0;
  ahead = ahead.length() > 1e-3f ? ahead.normalized() : Vec3::forward();
  ShadowView view =
      fitShadowView(l.sunDir, l.cameraPos + ahead * (radius * 0.75f), radius, mapSize);
  l.shadowViewProj = view.viewProj;
  l.shadowVolume = view.volume;
  l.shadowStrength = 0.72f;
}

}  // namespace

GlRenderer::GlRenderer(Log& log)
    : log_(log),
      assets_(std::make_unique<GlAssetCache>(log, defaultAssetDir())),
      lighting_(std::make_unique<FrameLighting>()) {}
// Defined here, where the members' types are complete; the header only declares them, and a
// unique_ptr cannot delete an incomplete type.
GlRenderer::~GlRenderer() = default;

std::unique_ptr<GlRenderer> GlRenderer::create(Log& log, std::string& error) {
  // The constructor is private, so make_unique could not call it.
  std::unique_ptr<GlRenderer> r(new GlRenderer(log));
  if (!r->init(error)) return nullptr;
  return r;
}

bool GlRenderer::init(std::string& error) {
  // The version comes as major times ten plus minor: 3.2 arrives as 32 and is turned down.
  int version = epoxy_gl_version();
  if (version < 33) {
    error = "OpenGL 3.3 is needed; the context offers " + std::to_string(version / 10) + "." +
            std::to_string(version % 10);
    return false;
  }
  // The world pass is handed a reference to this texture, so the texture has to exist first.
  white_ = std::make_unique<GlTexture>(255, 255, 255, 255);
  world_ = std::make_unique<GlWorldPass>(log_, *assets_, *white_);
  sky_ = std::make_unique<GlSky>();
  effects_ = std::make_unique<GlEffects>();
  if (!world_->init(error) || !sky_->init(error) || !effects_->init(error)) return false;
  shadows_ = std::make_unique<GlShadowMap>(kShadowMapSize);
  // A driver without depth textures still draws the game, only without shadows.
  if (!shadows_->ok()) {
    log_.errorf("renderer: no {0}x{0} shadow map on this driver; drawing without shadows",
                kShadowMapSize);
    shadows_.reset();
  }
  // Holds no buffers yet; beginFrame creates them through resize, once the size is known.
  target_ = std::make_unique<GlFrameTarget>();
  ui_ = GlUiPainter::create(log_, error);
  return ui_ != nullptr;
}

void GlRenderer::setAssetRoot(const std::filesystem::path& root) {
  assets_->setAssetRoot(root);
  if (ui_) ui_->setAssetRoot(root);
}

void GlRenderer::setDrawableSize(int width, int height) {
  // At least one pixel each way, which also keeps the aspect ratio from dividing by zero.
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
}

void GlRenderer::beginFrame() {
  presented_ = false;
  frame_ = RenderFrame{};
  widgets_.clear();
  if (!target_->resize(width_, height_)) {
    // Logged on the first failure of a run only, not every frame. While the flag is set,
    // drawScene, drawUi and endFrame do nothing, and screenshot refuses because frameDone_ is
    // false.
    if (!framebufferFailed_)
      log_.errorf("renderer: the driver refused a {}x{} frame buffer", width_, height_);
    framebufferFailed_ = true;
    frameDone_ = false;
    return;
  }
  // A new frame buffer holds nothing yet.
  if (framebufferFailed_ || !frameDone_) invalid_ = true;
  framebufferFailed_ = false;
}

void GlRenderer::drawScene(World& world) {
  if (!framebufferFailed_) gatherScene(world);
}

void GlRenderer::gatherScene(World& world) {
  frame_ = RenderFrame::collect(world);
  // Without a camera lighting_ keeps old values, which is why signature and drawGatheredScene
  // check the camera before they use it.
  if (!frame_.camera) return;
  float aspect = static_cast<float>(width_) / static_cast<float>(height_);
  *lighting_ = lightingOf(frame_, aspect, static_cast<float>(world.clock().unscaledTime));
  if (shadows_) fitShadows(frame_, shadows_->size(), *lighting_);
  world_->gather(frame_, lighting_->cameraPos);
}

void GlRenderer::drawUi(World& world) {
  if (!framebufferFailed_) widgets_ = ui_->collect(world, width_, height_);
}

// Hashes what was gathered, so that equal values mean the picture can stay. Anything new that can
// change the picture has to be added here, or the change will not show until something else forces
// a redraw.
uint64_t GlRenderer::signature() const {
  FrameSignature sig;
  sig.add(width_);
  sig.add(height_);
  sig.add(frame_.camera != nullptr);
  if (const Camera* cam = frame_.camera) {
    const FrameLighting& l = *lighting_;
    sig.add(cam->clearColor);
    sig.add(l.viewProj);
    sig.add(l.sunDir);
    for (const Color& c : {l.sunColor, l.skyAmbient, l.groundAmbient, l.fogColor, l.zenithColor})
      sig.add(c);
    sig.add(l.fogStart);
    sig.add(l.fogEnd);
    sig.add(l.shadowStrength);
    sig.add(l.shadowViewProj);
    sig.add(l.spotCount);
    sig.bytes(l.spotPos.data(), sizeof(float) * l.spotPos.size());
    sig.bytes(l.spotColor.data(), sizeof(float) * l.spotColor.size());
    world_->sign(sig);
    bool moving = world_->moving() || (frame_.sky && frame_.sky->cloudCover > 0);
    for (const ParticleEmitter* e : frame_.emitters)
      moving = moving || !e->particles().empty();
    for (const TrackMarks* m : frame_.marks)
      sig.add(static_cast<int>(m->segmentCount()));
    // Waves, drifting clouds and particles change the picture by themselves.
    if (moving) sig.add(l.time);
  }
  // Widgets count even without a camera, since a menu may be all there is to show.
  for (const WidgetDraw& d : widgets_)
    sig.add(d);
  return sig.value();
}

void GlRenderer::drawShadowMap() {
  if (!shadows_ || lighting_->shadowStrength <= 0) return;
  shadows_->begin();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  world_->drawShadows({lighting_->shadowViewProj, lighting_->shadowVolume});
  // The shadow pass draws elsewhere, so the frame's own target and viewport are put back before
  // the clear.
  target_->bind();
}

void GlRenderer::drawGatheredScene() {
  const Camera* cam = frame_.camera;
  if (cam) drawShadowMap();
  // A sky clears to its horizon colour, and no camera at all gives opaque black for the widgets to
  // lie on.
  Color clear = cam ? (frame_.sky ? frame_.sky->horizonColor : cam->clearColor) : Color{0, 0, 0, 1};
  glClearColor(clear.r, clear.g, clear.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!cam) return;
  const FrameLighting& l = *lighting_;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Our shapes wind clockwise seen from outside (left-handed world, unflipped screen axes).
  glFrontFace(GL_CW);
  if (shadows_) shadows_->bindTexture(kShadowUnit);
  Frustum frustum = Frustum::fromViewProjection(l.viewProj);
  world_->drawSolid(l, frustum);
  // Comes after the solids, whose depth is already in the buffer, and before anything that blends
  // over it.
  if (frame_.sky) drawSky();
  glEnable(GL_BLEND);
  // The frame stays opaque under see-through things, as under the widgets.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  // Blended things are still tested against the solids' depth but write none, so they cannot hide
  // one another.
  glDepthMask(GL_FALSE);
  // Marks and particles are flat quads that may show either side to the camera, so culling is off
  // for them and on again for the see-through meshes.
  glDisable(GL_CULL_FACE);
  effects_->drawMarks(frame_.marks, l);
  glEnable(GL_CULL_FACE);
  world_->drawSeeThrough(l, frustum);
  glDisable(GL_CULL_FACE);
  const Transform& t = cam->transform();
  effects_->drawParticles(frame_.emitters, l, t.right(), t.up());
  // Must be switched back on, because a depth clear obeys this mask and the next frame would
  // otherwise start with old depths.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
}

void GlRenderer::drawSky() {
  const Camera& cam = *frame_.camera;
  const Sky& sky = *frame_.sky;
  const Transform& t = cam.transform();
  float aspect = static_cast<float>(width_) / static_cast<float>(height_);
  SkyLook look;
  look.right = t.right();
  look.up = t.up();
  look.forward = t.forward();
  // The field of view is vertical, in degrees. At 60 degrees and 16:9 the half extents are tan 30
  // = 0.577 upwards and about 1.026 sideways.
  float tanV = std::tan(cam.fieldOfView * kDegToRad * 0.5f);
  look.tanHalf = {tanV * aspect, tanV};
  look.zenith = sky.zenithColor;
  look.horizon = sky.horizonColor;
  look.ground = sky.groundAmbient;
  look.sunDir = lighting_->sunDir;
  look.sunColor = lighting_->sunColor;
  look.cloudCover = std::clamp(sky.cloudCover, 0.0f, 1.0f);
  // The cloud layer's texture spans about 4.5 km; drift in repeats per second.
  look.cloudDrift = {lighting_->time * sky.cloudSpeed / 4500.0f, 0};
  // Clouds are null both when the sky names no texture and when the cache cannot supply it.
  look.clouds = sky.cloudTexture.empty() ? nullptr : assets_->texture(sky.cloudTexture);
  glDisable(GL_CULL_FACE);
  sky_->draw(look);
  glEnable(GL_CULL_FACE);
}

void GlRenderer::endFrame() {
  if (framebufferFailed_) return;
  uint64_t sig = signature();
  // A kept frame leaves presented_ false, as beginFrame set it, so the caller knows that no swap
  // is needed.
  if (!invalid_ && sig == lastSignature_) {
    ++framesKept_;
    return;
  }
  target_->bind();
  drawGatheredScene();
  ui_->draw(widgets_, width_, height_);
  glBindVertexArray(0);
  if (present_) target_->present();
  presented_ = present_;
  // Stored only after drawing, so the comparison is with the picture the target really holds.
  lastSignature_ = sig;
  invalid_ = false;
  frameDone_ = true;
  ++framesDrawn_;
}

bool GlRenderer::screenshot(const std::filesystem::path& file, std::string& error) {
  // Reads back the offscreen target, so it also works after frames that were kept instead of
  // drawn.
  if (!frameDone_) {
    error = "cannot save " + file.string() + ": no frame has been drawn yet";
    return false;
  }
  return writePng(file, target_->width(), target_->height(), target_->readPixels(), error);
}

}  // namespace engine

#include "engine/render/gl_renderer.h"

#include <epoxy/gl.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/frame_signature.h"
#include "engine/render/gl_frame_target.h"
#include "engine/render/gl_mesh.h"
#include "engine/render/gl_shader.h"
#include "engine/render/gl_ui_painter.h"
#include "engine/render/light.h"
#include "engine/render/mat4.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/png_file.h"

namespace engine {

namespace {

const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
out vec3 vNormal;
void main() {
  // Scales differ per axis, so normals go through the inverse transpose.
  vNormal = mat3(transpose(inverse(uModel))) * aNormal;
  gl_Position = uViewProj * uModel * vec4(aPosition, 1.0);
}
)";

const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
uniform vec4 uEmissive;
uniform vec3 uLightDir;
uniform vec4 uLightColor;
uniform vec4 uAmbient;
out vec4 fragColor;
void main() {
  float diffuse = max(dot(normalize(vNormal), -uLightDir), 0.0);
  vec3 lit = uColor.rgb * (uAmbient.rgb + uLightColor.rgb * diffuse) + uEmissive.rgb;
  fragColor = vec4(min(lit, vec3(1.0)), uColor.a);
}
)";

constexpr Shape kShapes[] = {Shape::Box, Shape::Cylinder, Shape::Sphere, Shape::Plane,
                             Shape::Wedge};

}  // namespace

GlRenderer::GlRenderer(Log& log) : log_(log) {}
GlRenderer::~GlRenderer() = default;

std::unique_ptr<GlRenderer> GlRenderer::create(Log& log, std::string& error) {
  std::unique_ptr<GlRenderer> r(new GlRenderer(log));
  if (!r->init(error)) return nullptr;
  return r;
}

bool GlRenderer::init(std::string& error) {
  int version = epoxy_gl_version();
  if (version < 33) {
    error = "OpenGL 3.3 is needed; the context offers " + std::to_string(version / 10) + "." +
            std::to_string(version % 10);
    return false;
  }
  lit_ = std::make_unique<GlShader>();
  if (!lit_->build(kLitVertex, kLitFragment, error)) return false;
  for (Shape s : kShapes)
    meshes_[static_cast<std::size_t>(s)] = std::make_unique<GlMesh>(MeshData::build(s));
  target_ = std::make_unique<GlFrameTarget>();
  ui_ = GlUiPainter::create(log_, error);
  return ui_ != nullptr;
}

void GlRenderer::setDrawableSize(int width, int height) {
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
}

void GlRenderer::beginFrame() {
  presented_ = false;
  scene_.meshes.clear();
  widgets_.clear();
  if (!target_->resize(width_, height_)) {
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
  Camera* cam = Camera::main(world);
  scene_.camera = cam != nullptr;
  scene_.sky = cam ? cam->clearColor : Color{0, 0, 0, 1};
  if (!cam) return;
  scene_.viewProj =
      cam->projectionMatrix(static_cast<float>(width_) / static_cast<float>(height_)) *
      cam->viewMatrix();
  Light* light = Light::main(world);
  scene_.lightDir = light ? light->direction() : Vec3{0.3f, -1.0f, 0.5f}.normalized();
  Color lc = light ? light->color : Color{1, 1, 1, 1};
  float k = light ? light->intensity : 1.0f;
  scene_.lightColor = {lc.r * k, lc.g * k, lc.b * k, 1};
  scene_.ambient = light ? light->ambient : Color{0.35f, 0.38f, 0.42f, 1};
  for (MeshRenderer* mr : world.enabledComponents<MeshRenderer>()) {
    if (!mr->enabled()) continue;
    auto shape = mr->shapeKind();
    if (!shape) continue;
    const Transform& t = mr->transform();
    scene_.meshes.push_back({static_cast<std::size_t>(*shape),
                             Mat4::trs(t.position(), t.rotation(), t.lossyScale()), mr->color,
                             mr->emissive, mr->color.a < 0.999f});
  }
}

void GlRenderer::drawUi(World& world) {
  if (!framebufferFailed_) widgets_ = ui_->collect(world, width_, height_);
}

uint64_t GlRenderer::signature() const {
  FrameSignature sig;
  sig.add(width_);
  sig.add(height_);
  sig.add(scene_.camera);
  sig.add(scene_.sky);
  if (scene_.camera) {
    sig.add(scene_.viewProj);
    sig.add(scene_.lightDir);
    sig.add(scene_.lightColor);
    sig.add(scene_.ambient);
  }
  for (const MeshDraw& m : scene_.meshes) {
    sig.add(static_cast<int>(m.shape));
    sig.add(m.model);
    sig.add(m.color);
    sig.add(m.emissive);
  }
  for (const WidgetDraw& d : widgets_)
    sig.add(d);
  return sig.value();
}

void GlRenderer::drawGatheredScene() {
  glClearColor(scene_.sky.r, scene_.sky.g, scene_.sky.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!scene_.camera) return;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Our shapes wind clockwise seen from outside (left-handed world, unflipped screen axes).
  glFrontFace(GL_CW);

  lit_->use();
  lit_->set("uViewProj", scene_.viewProj);
  lit_->set("uLightDir", scene_.lightDir);
  lit_->set("uLightColor", scene_.lightColor);
  lit_->set("uAmbient", scene_.ambient);
  drawMeshes(false);
  glEnable(GL_BLEND);
  // The frame stays opaque under see-through meshes (water), as under the widgets.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glDepthMask(GL_FALSE);
  drawMeshes(true);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

void GlRenderer::drawMeshes(bool transparent) {
  for (const MeshDraw& m : scene_.meshes) {
    if (m.transparent != transparent) continue;
    lit_->set("uModel", m.model);
    lit_->set("uColor", m.color);
    lit_->set("uEmissive", m.emissive);
    meshes_[m.shape]->draw();
  }
}

void GlRenderer::setAssetRoot(const std::filesystem::path& root) {
  if (ui_) ui_->setAssetRoot(root);
}

void GlRenderer::endFrame() {
  if (framebufferFailed_) return;
  uint64_t sig = signature();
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
  lastSignature_ = sig;
  invalid_ = false;
  frameDone_ = true;
  ++framesDrawn_;
}

bool GlRenderer::screenshot(const std::filesystem::path& file, std::string& error) {
  if (!frameDone_) {
    error = "cannot save " + file.string() + ": no frame has been drawn yet";
    return false;
  }
  return writePng(file, target_->width(), target_->height(), target_->readPixels(), error);
}

}  // namespace engine

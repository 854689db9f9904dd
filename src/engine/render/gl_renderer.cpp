#include "engine/render/gl_renderer.h"

#include <epoxy/gl.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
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
  frameDone_ = false;
  if (!target_->resize(width_, height_)) {
    if (!framebufferFailed_)
      log_.errorf("renderer: the driver refused a {}x{} frame buffer", width_, height_);
    framebufferFailed_ = true;
    return;
  }
  framebufferFailed_ = false;
  target_->bind();
}

void GlRenderer::drawScene(World& world) {
  if (framebufferFailed_) return;
  Camera* cam = Camera::main(world);
  Color sky = cam ? cam->clearColor : Color{0, 0, 0, 1};
  glClearColor(sky.r, sky.g, sky.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!cam) return;

  Mat4 viewProj = cam->projectionMatrix(static_cast<float>(width_) / static_cast<float>(height_)) *
                  cam->viewMatrix();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Our shapes wind clockwise seen from outside (left-handed world, unflipped screen axes).
  glFrontFace(GL_CW);

  lit_->use();
  lit_->set("uViewProj", viewProj);
  Light* light = Light::main(world);
  Vec3 dir = light ? light->direction() : Vec3{0.3f, -1.0f, 0.5f}.normalized();
  Color lc = light ? light->color : Color{1, 1, 1, 1};
  float k = light ? light->intensity : 1.0f;
  lit_->set("uLightDir", dir);
  lit_->set("uLightColor", Color{lc.r * k, lc.g * k, lc.b * k, 1});
  lit_->set("uAmbient", light ? light->ambient : Color{0.35f, 0.38f, 0.42f, 1});

  // One walk of the scene serves both passes.
  std::vector<MeshRenderer*> meshes = world.findAll<MeshRenderer>();
  drawMeshes(meshes, false);
  glEnable(GL_BLEND);
  // The frame stays opaque under see-through meshes (water), as under the widgets.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glDepthMask(GL_FALSE);
  drawMeshes(meshes, true);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

void GlRenderer::drawMeshes(const std::vector<MeshRenderer*>& meshes, bool transparent) {
  for (MeshRenderer* mr : meshes) {
    if (!mr->enabled()) continue;
    if ((mr->color.a < 0.999f) != transparent) continue;
    auto shape = mr->shapeKind();
    if (!shape) continue;
    const Transform& t = mr->transform();
    lit_->set("uModel", Mat4::trs(t.position(), t.rotation(), t.lossyScale()));
    lit_->set("uColor", mr->color);
    lit_->set("uEmissive", mr->emissive);
    meshes_[static_cast<std::size_t>(*shape)]->draw();
  }
}

void GlRenderer::setAssetRoot(const std::filesystem::path& root) {
  if (ui_) ui_->setAssetRoot(root);
}

void GlRenderer::drawUi(World& world) {
  if (framebufferFailed_) return;
  ui_->draw(world, width_, height_);
}

void GlRenderer::endFrame() {
  if (framebufferFailed_) return;
  glBindVertexArray(0);
  if (present_) target_->present();
  frameDone_ = true;
}

bool GlRenderer::screenshot(const std::filesystem::path& file, std::string& error) {
  if (!frameDone_) {
    error = "cannot save " + file.string() + ": no frame has been drawn yet";
    return false;
  }
  return writePng(file, target_->width(), target_->height(), target_->readPixels(), error);
}

}  // namespace engine

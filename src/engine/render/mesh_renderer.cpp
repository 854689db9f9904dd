#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

RIGWAY_REGISTER_COMPONENT(MeshRenderer)

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& t) {
  t.field("shape", &MeshRenderer::shape);
  t.field("color", &MeshRenderer::color);
  t.field("emissive", &MeshRenderer::emissive);
}

void MeshRenderer::OnEnable() {
  world().keepEnabled(*this, true);
}

void MeshRenderer::OnDisable() {
  world().keepEnabled(*this, false);
}

void MeshRenderer::Awake() {
  // Said once here rather than every frame by the renderer; the object simply stays unseen.
  if (!shapeKind())
    world().log().errorf(
        "MeshRenderer on '{}': unknown shape '{}' (box, cylinder, sphere, plane, "
        "wedge); it will not be drawn",
        gameObject().name(), shape);
}

}  // namespace engine

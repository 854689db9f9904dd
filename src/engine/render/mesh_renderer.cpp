/*
 * Names the component's fields for the type description, lists it with the world while enabled,
 * and checks its text settings once in Awake. Awake only reports and changes no field, so drawing
 * code must still handle an empty shapeKind() or surfaceKind() itself.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/data/asset_path.h"

namespace engine {

RIGWAY_REGISTER_COMPONENT(MeshRenderer)

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& t) {
  t.field("shape", &MeshRenderer::shape);
  t.field("model", &MeshRenderer::model);
  t.field("color", &MeshRenderer::color);
  t.field("emissive", &MeshRenderer::emissive);
  t.field("texture", &MeshRenderer::texture);
  t.field("uvScale", &MeshRenderer::uvScale);
  t.field("uvOffset", &MeshRenderer::uvOffset);
  t.field("surface", &MeshRenderer::surface);
  t.field("castShadows", &MeshRenderer::castShadows);
}

// The match is exact, capitals included, so "Water" gives nullopt. The text is compared on each
// call, so a changed `surface` counts from the next call on.
std::optional<Surface> MeshRenderer::surfaceKind() const {
  if (surface == "lit") return Surface::Lit;
  if (surface == "water") return Surface::Water;
  if (surface == "foam") return Surface::Foam;
  return std::nullopt;
}

void MeshRenderer::OnEnable() {
  world().keepEnabled(*this, true);
}

void MeshRenderer::OnDisable() {
  world().keepEnabled(*this, false);
}

void MeshRenderer::Awake() {
  // Said once here rather than every frame by the renderer; the object simply stays unseen (or,
  // for a bad surface or texture, plainly lit and untextured).
  Log& log = world().log();
  const std::string& name = gameObject().name();
  // A model takes the place of the shape, so a bad shape name beside a model is not reported.
  if (hasModel()) {
    if (auto why = assetPathProblem(model); !why.empty())
      log.errorf("MeshRenderer on '{}': {}; it will not be drawn", name, why);
  } else if (!shapeKind()) {
    log.errorf(
        "MeshRenderer on '{}': unknown shape '{}' (box, cylinder, sphere, plane, "
        "wedge); it will not be drawn",
        name, shape);
  }
  // Tested apart from the chain above because a texture applies to models and shapes alike; one
  // object can log up to three messages.
  if (!texture.empty())
    if (auto why = assetPathProblem(texture); !why.empty())
      log.errorf("MeshRenderer on '{}': {}; it is drawn untextured", name, why);
  if (!surfaceKind())
    log.errorf("MeshRenderer on '{}': unknown surface '{}' (lit, water, foam); it is drawn lit",
               name, surface);
}

}  // namespace engine

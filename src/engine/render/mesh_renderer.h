// Draws its object as one of the generated unit shapes, sized by the object's scale, or as a
// model loaded from the asset folder. The look comes from a tint, an optional texture and the
// surface kind; textures on shapes are laid in metres along the object's own axes, so pieces of
// road or grass of any size show the same grain and line up where they meet. The sides take the
// top's edge straight down, the way a slab's painted edge runs down its side.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"
#include "engine/render/shape.h"

namespace engine {

// How the renderer lights a surface.
enum class Surface { Lit, Water, Foam };

class MeshRenderer : public Component {
  RIGWAY_COMPONENT(MeshRenderer)
 public:
  static void describe(TypeBuilder<MeshRenderer>& t);

  // "box", "cylinder", "sphere", "plane" or "wedge"; unused when `model` is set.
  std::string shape = "box";
  // A glTF model relative to the asset folder ("models/tree_pine.glb"); it keeps its own size,
  // scaled by the object's scale.
  std::string model;
  // Multiplies the model's own colours, or is the shape's colour.
  Color color{0.8f, 0.8f, 0.8f, 1};
  Color emissive{0, 0, 0, 1};
  // A PNG relative to the asset folder; on a model it replaces the parts' own textures.
  std::string texture;
  // Metres of the object covered by one repeat of the texture across and along (x, y); zero
  // uses the mesh's own texture coordinates. `uvOffset` moves the texture, in repeats.
  Vec2 uvScale;
  Vec2 uvOffset;
  // "lit" (the default), "water" (moving waves in world space, so slabs meet without a seam) or
  // "foam" (a breaking edge of water, see-through where it thins out; its texture repeats along
  // the shore only, its first row at the waterline).
  std::string surface = "lit";
  bool castShadows = true;

  std::optional<Shape> shapeKind() const { return shapeFromName(shape); }
  std::optional<Surface> surfaceKind() const;
  bool hasModel() const { return !model.empty(); }
  // Drawn after the solid world, blended.
  bool transparent() const { return color.a < 0.999f || surfaceKind() == Surface::Foam; }

  // Kept in the world's list of enabled ones, which the frame reads instead of searching; a
  // class built on this one must call these from its own.
  void OnEnable() override;
  void OnDisable() override;
  void Awake() override;
};

}  // namespace engine

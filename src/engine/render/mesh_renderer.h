// Draws its object as one of the generated unit shapes, sized by the object's scale.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"
#include "engine/render/shape.h"

namespace engine {

class MeshRenderer : public Component {
  RIGWAY_COMPONENT(MeshRenderer)
 public:
  static void describe(TypeBuilder<MeshRenderer>& t);

  // "box", "cylinder", "sphere", "plane" or "wedge".
  std::string shape = "box";
  Color color{0.8f, 0.8f, 0.8f, 1};
  Color emissive{0, 0, 0, 1};

  // The shape to draw; nullopt (and nothing drawn) for a name that is not one of ours.
  std::optional<Shape> shapeKind() const { return shapeFromName(shape); }

  // Kept in the world's list of enabled ones, which the frame reads instead of searching; a
  // class built on this one must call these from its own.
  void OnEnable() override;
  void OnDisable() override;
  void Awake() override;
};

}  // namespace engine

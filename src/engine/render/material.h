// How a surface of a model looks: its paint, what it gives off, an optional texture, and whether
// it is see-through (glass) or polished (paint, chrome). Models carry one per part; the renderer
// multiplies the part's colour by the MeshRenderer's own tint.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

struct Material {
  std::string name;
  Color baseColor{1, 1, 1, 1};
  Color emissive{0, 0, 0, 1};
  // Asset path of the colour texture, relative to the asset folder; empty for none.
  std::string texture;
  // Drawn after the solid world, blended by the colour's alpha.
  bool transparent = false;
  // 0 is matt; towards 1 the sun leaves a sharper, brighter highlight.
  float shininess = 0;
};

}  // namespace engine

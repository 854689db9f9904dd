// What a piece of ground is made of, for what the wheels throw up and leave behind: dust from
// dirt, sand and grass, skid marks where the tyres slide. The vehicle kit reads it from the
// object a truck stands on (or that object's parents).
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace kits {

class GroundSurface : public engine::Component {
  RIGWAY_COMPONENT(GroundSurface)
 public:
  static void describe(engine::TypeBuilder<GroundSurface>& t);

  // "asphalt", "concrete", "wood", "dirt", "sand" or "grass".
  std::string kind = "asphalt";

  bool dusty() const { return kind == "dirt" || kind == "sand" || kind == "grass"; }
};

}  // namespace kits

#include "kits/kit_types.h"

#include "kits/vehicle/truck_controller.h"

namespace kits {
void registerKitTypes(engine::TypeRegistry& registry) {
  registry.add<TruckController>();
}
}  // namespace kits

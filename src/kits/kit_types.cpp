#include "kits/kit_types.h"

namespace kits {
void registerKitTypes(engine::TypeRegistry& registry) { (void)registry; }
}  // namespace kits

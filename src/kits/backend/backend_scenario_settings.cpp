// The backend stand-in's `config` keys for scripted play: `backend.status` (a status, or statuses
// separated by blanks for successive checks) and `backend.delay` (seconds before an answer).
#include <string>

#include "engine/core/world.h"
#include "engine/script/scenario_extensions.h"
#include "kits/backend/stand_in_backend.h"

namespace kits {
namespace {

std::string apply(engine::World& world, const std::string& key, const std::string& value) {
  auto* backend = dynamic_cast<StandInBackend*>(world.service<AppBackend>());
  if (!backend) return "this run has no stand-in backend to set";
  std::string error;
  backend->applySetting(key, value, error);
  return error;
}

std::string setStatus(engine::World& world, const std::string& value) {
  return apply(world, "backend.status", value);
}
std::string setDelay(engine::World& world, const std::string& value) {
  return apply(world, "backend.delay", value);
}

}  // namespace
}  // namespace kits

RIGWAY_SCENARIO_SETTING("backend.status", kits::setStatus)
RIGWAY_SCENARIO_SETTING("backend.delay", kits::setDelay)

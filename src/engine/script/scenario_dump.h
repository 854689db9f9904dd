// `dump prefs|tree|log`: the saved state, the object tree and the log lines since launch, printed
// for whoever is reproducing a bug from a scenario.
#pragma once

#include <cstddef>
#include <ostream>

namespace engine {

class World;

class ScenarioDump {
 public:
  static void prefs(World& world, std::ostream& out);
  static void tree(World& world, std::ostream& out);
  static void log(World& world, std::size_t since, std::ostream& out);
};

}  // namespace engine

/*
 * Fills a scratch memory store from listed entries, and reaches or swaps the real store behind a
 * StoreSwitch when the world's Store service is one.
 */
#include "engine/store/store_switch.h"

#include <cstdlib>

#include "engine/core/world.h"

namespace engine {

void StoreSwitch::divert(const std::vector<StoredEntry>& entries) {
  auto scratch = std::make_unique<MemoryStore>();
  for (const StoredEntry& e : entries) {
    switch (e.type) {
      case StoredType::Int:
        // Parsing stops at the first non-digit: "12abc" gives 12, "abc" gives 0.
        scratch->setInt(e.key, static_cast<int>(std::strtol(e.value.c_str(), nullptr, 10)));
        break;
      case StoredType::Float:
        scratch->setFloat(e.key, std::strtof(e.value.c_str(), nullptr));
        break;
      case StoredType::String:
        scratch->setString(e.key, e.value);
        break;
    }
  }
  // Installed only once filled, so an exception midway leaves the earlier scratch_ in place.
  scratch_ = std::move(scratch);
}

Store* realStore(World& world) {
  Store* store = world.service<Store>();
  // A null service fails the cast too and comes back as null.
  if (auto* s = dynamic_cast<StoreSwitch*>(store)) return &s->real();
  return store;
}

void replaceStore(World& world, std::unique_ptr<Store> store) {
  // The switch itself stays registered; only the store behind it changes.
  if (auto* s = dynamic_cast<StoreSwitch*>(world.service<Store>())) {
    s->replaceReal(std::move(store));
    return;
  }
  world.addService<Store>(std::move(store));
}

}  // namespace engine

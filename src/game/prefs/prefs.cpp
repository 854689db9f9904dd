/*
 * Passes each typed key's name and default to the store, so a missing key reads the same wherever
 * it is used. The overloads that take a World fetch its store first, then hand over to those that
 * take a Store. addInt combines the steps: it reads through getInt, limits the sum in
 * saturatingAdd and writes the result back.
 */
#include "game/prefs/prefs.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/core/world.h"
#include "engine/store/store.h"

namespace game::prefs {

// Throws instead of returning null, so the World overloads below use the result without a test.
engine::Store& store(engine::World& world) {
  auto* s = world.service<engine::Store>();
  if (!s) throw std::runtime_error("the World has no saved-state store");
  return *s;
}

int getInt(const engine::Store& store, IntKey key) {
  return store.getInt(key.name, key.def);
}

float getFloat(const engine::Store& store, FloatKey key) {
  return store.getFloat(key.name, key.def);
}

std::string getString(const engine::Store& store, StringKey key) {
  return store.getString(key.name, key.def);
}

bool has(const engine::Store& store, const char* keyName) {
  return store.hasKey(keyName);
}

bool isYes(const engine::Store& store, StringKey key) {
  return getString(store, key) == kYes;
}

void setInt(engine::Store& store, IntKey key, int value) {
  store.setInt(key.name, value);
}

void setFloat(engine::Store& store, FloatKey key, float value) {
  store.setFloat(key.name, value);
}

void setString(engine::Store& store, StringKey key, const std::string& value) {
  store.setString(key.name, value);
}

int saturatingAdd(int value, int delta) {
  // Added in 64 bits, because overflow of a signed int is undefined. 2147483600 + 500 gives
  // 2147484100, above the limit, so 2147483647 is returned.
  int64_t sum = static_cast<int64_t>(value) + delta;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int>(sum);
}

// There is no floor at zero: 1000 with a delta of -4000 stores -3000, so a caller spending coins
// must check the balance first.
int addInt(engine::Store& store, IntKey key, int delta) {
  int next = saturatingAdd(getInt(store, key), delta);
  setInt(store, key, next);
  return next;
}

int getInt(engine::World& world, IntKey key) {
  return getInt(store(world), key);
}

std::string getString(engine::World& world, StringKey key) {
  return getString(store(world), key);
}

void setInt(engine::World& world, IntKey key, int value) {
  setInt(store(world), key, value);
}

int addInt(engine::World& world, IntKey key, int delta) {
  return addInt(store(world), key, delta);
}

}  // namespace game::prefs

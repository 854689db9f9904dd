// Typed access to the saved-state store through the key constants of prefs_keys.h. The store is
// the World's service; a World without one is a set-up fault, reported by an exception that the
// engine's guard turns into an error line naming the component.
#pragma once

#include <string>

#include "game/prefs/prefs_keys.h"

namespace engine {
class Store;
class World;
}  // namespace engine

namespace game::prefs {

engine::Store& store(engine::World& world);

int getInt(const engine::Store& store, IntKey key);
float getFloat(const engine::Store& store, FloatKey key);
std::string getString(const engine::Store& store, StringKey key);
bool has(const engine::Store& store, const char* keyName);
// A string flag: true only for "yes" exactly.
bool isYes(const engine::Store& store, StringKey key);

void setInt(engine::Store& store, IntKey key, int value);
void setFloat(engine::Store& store, FloatKey key, float value);
void setString(engine::Store& store, StringKey key, const std::string& value);

// The one read-modify-write of the game (+500 coins, +1 unlock, -4000 for a truck): the sum
// saturates at the 32-bit limits, so a huge balance or counter sticks at the limit instead of
// wrapping round to a negative one. Returns the value written.
int addInt(engine::Store& store, IntKey key, int delta);
// The same without the overflow: exposed for the tests of the saturation rule.
int saturatingAdd(int value, int delta);

// Shorthands over the World's store.
int getInt(engine::World& world, IntKey key);
std::string getString(engine::World& world, StringKey key);
void setInt(engine::World& world, IntKey key, int value);
int addInt(engine::World& world, IntKey key, int delta);

}  // namespace game::prefs

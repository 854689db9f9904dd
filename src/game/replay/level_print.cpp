/*
 * Hashes a scene's objects into one print per level. The walk feeds names, placement and component
 * fields to a running 64-bit hash, so their order counts as much as their values. Each level's
 * print joins a hash of what lies outside the levels with a hash of its own objects; a change to a
 * shared truck thus alters every level's print, a change inside one level only that level's. The
 * scene must still stand as it was built, since the walk reads live values.
 */
#include "game/replay/level_print.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_info.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "game/level/game_manager.h"
#include "game/replay/ghost_car.h"

namespace game {
namespace {

// FNV-1a, 64 bits: quick, stable across runs and machines, and plenty for telling versions of
// a level apart.
class Print {
 public:
  // Each byte is mixed in and then multiplied through, so the same bytes in another order give
  // another result.
  void bytes(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) {
      h_ ^= p[i];
      h_ *= 1099511628211ull;
    }
  }
  void text(const std::string& s) {
    bytes(s.data(), s.size());
    // The closing zero byte marks where a text ends: without it "ab" then "c" would print the same
    // as "a" then "bc".
    bytes("", 1);
  }
  template <class T>
  void number(T v) {
    // Raw memory is hashed, so structs are kept out: their padding bytes could differ between
    // equal values.
    static_assert(std::is_arithmetic_v<T>);
    bytes(&v, sizeof v);
  }
  void value(const engine::FieldValue& v);
  uint64_t result() const { return h_; }

 private:
  uint64_t h_ = 1469598103934665603ull;
};

void Print::value(const engine::FieldValue& v) {
  // The kind of value goes in first, so an integer 0 and a float 0, which have the same bytes,
  // still print differently.
  number(static_cast<int>(v.v.index()));
  std::visit(
      [this](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_arithmetic_v<T>) {
          number(x);
        } else if constexpr (std::is_same_v<T, std::string>) {
          text(x);
        } else if constexpr (std::is_same_v<T, engine::Vec2>) {
          number(x.x), number(x.y);
        } else if constexpr (std::is_same_v<T, engine::Vec3>) {
          number(x.x), number(x.y), number(x.z);
        } else if constexpr (std::is_same_v<T, engine::Quat>) {
          number(x.x), number(x.y), number(x.z), number(x.w);
        } else if constexpr (std::is_same_v<T, engine::Color>) {
          number(x.r), number(x.g), number(x.b), number(x.a);
        } else if constexpr (std::is_same_v<T, engine::GameObject*>) {
          // Objects and components are told by name, since their addresses change from run to run.
          text(x ? x->name() : "");
        } else if constexpr (std::is_same_v<T, engine::Component*>) {
          text(x ? x->gameObject().name() + "." + x->typeName() : "");
        } else if constexpr (std::is_same_v<T, engine::FieldList>) {
          // The length goes in ahead of the elements, so the end of a list cannot blur into the
          // field after it.
          number(x.size());
          for (const auto& e : x)
            value(e);
        }
        // Sound clips and empty values change nothing of how the level drives.
      },
      v.v);
}

// Walks the tree depth first with its own stack. An object that is skipped takes its whole subtree
// with it, because its children are never pushed.
void printObject(Print& p, engine::GameObject& root,
                 const std::set<const engine::GameObject*>& skip) {
  std::vector<engine::GameObject*> stack{&root};
  while (!stack.empty()) {
    engine::GameObject* o = stack.back();
    stack.pop_back();
    // Screens and ghosts change nothing of how the level drives.
    if (skip.count(o) || o->getComponent<engine::Canvas>() || o->getComponent<GhostCar>()) continue;
    p.text(o->name());
    p.text(o->tag());
    p.number(o->activeSelf());
    engine::Vec3 pos = o->transform().localPosition(), scale = o->transform().localScale();
    engine::Quat rot = o->transform().localRotation();
    for (float f : {pos.x, pos.y, pos.z, scale.x, scale.y, scale.z, rot.x, rot.y, rot.z, rot.w})
      p.number(f);
    for (const auto& c : o->components()) {
      p.text(c->typeName());
      for (const engine::FieldInfo& f : c->typeInfo().fields) {
        if (f.classWide) continue;
        p.text(f.name);
        p.value(f.get(c.get()));
      }
    }
    auto children = o->children();
    // Pushed last to first, so that they come off the stack in their order in the scene.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      stack.push_back(*it);
  }
}

// The first manager met counts, going through the roots in scene order; the visit runs on after a
// find, but the test keeps the first.
GameManager* levelManager(const engine::Scene& scene) {
  for (engine::GameObject* root : scene.roots()) {
    GameManager* found = nullptr;
    root->visit([&](engine::GameObject& o) {
      if (!found) found = o.getComponent<GameManager>();
    });
    if (found) return found;
  }
  return nullptr;
}

}  // namespace

namespace {

// What all levels share (the start points, the trucks, the ground...): everything but the levels.
uint64_t sharedPrint(const engine::Scene& scene, const GameManager& manager) {
  // Empty slots in the level list are passed over here; in joinedPrint such a slot still gets a
  // print, made of its index and the shared part.
  std::set<const engine::GameObject*> levels;
  for (const auto& level : manager.levels)
    if (level) levels.insert(level.get());
  Print shared;
  for (engine::GameObject* root : scene.roots())
    printObject(shared, *root, levels);
  return shared.result();
}

// A level's print joins what the levels share and the level's own objects.
std::string joinedPrint(uint64_t shared, const GameManager& manager, std::size_t level) {
  Print p;
  // With the index in the print, two identical levels in different slots have different prints.
  p.number(static_cast<int>(level));
  p.number(shared);
  if (engine::GameObject* own = manager.levels[level].get()) printObject(p, *own, {});
  // Padded with zeros to a fixed width: 255 becomes 00000000000000ff.
  return fmt::format("{:016x}", p.result());
}

}  // namespace

std::vector<std::string> levelPrints(const engine::Scene& scene) {
  GameManager* manager = levelManager(scene);
  if (!manager) return {};
  // Taken once for all the levels, as this walk does not depend on which level is printed.
  uint64_t shared = sharedPrint(scene, *manager);
  std::vector<std::string> prints;
  prints.reserve(manager->levels.size());
  for (std::size_t i = 0; i < manager->levels.size(); ++i)
    prints.push_back(joinedPrint(shared, *manager, i));
  return prints;
}

std::string levelPrint(const engine::Scene& scene, int level) {
  GameManager* manager = levelManager(scene);
  if (!manager || level < 0 || level >= static_cast<int>(manager->levels.size())) return {};
  return joinedPrint(sharedPrint(scene, *manager), *manager, static_cast<std::size_t>(level));
}

std::string levelPrintOf(engine::World& world, int buildIndex, int level, std::string& error) {
  engine::SceneSource* source = world.sceneSource();
  if (!source) {
    error = "the game has no scene catalogue";
    return {};
  }
  auto scene = source->build(world, buildIndex, error);
  if (!scene) return {};
  std::string print = levelPrint(*scene, level);
  // The scene was built only to be printed, so it goes back to the world before returning, whether
  // or not the level was found.
  world.discardScene(std::move(scene));
  // Levels count from 0 in code and from 1 in messages: index 2 is reported as level 3.
  if (print.empty()) error = fmt::format("scene {} has no level {}", buildIndex, level + 1);
  return print;
}

}  // namespace game

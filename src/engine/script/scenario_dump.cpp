/*
 * Writes the saved state, the object tree and the log to a stream as indented text. tree() hands
 * each scene to printScene, which starts printObject at the roots, and that recurses through the
 * children.
 */
#include "engine/script/scenario_dump.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/store.h"

namespace engine {
namespace {

// Only departures from the usual are marked. At depth 2 a line could read "    Cab tag=Player
// (inactive) [Camera Light(off)]", indented by four spaces. "(inactive)" reflects the object's own
// flag, so a child of an inactive parent isn't marked for that reason.
void printObject(const GameObject& o, int depth, std::ostream& out) {
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << o.name();
  if (o.tag() != "Untagged") out << " tag=" << o.tag();
  if (!o.activeSelf()) out << " (inactive)";
  out << " [";
  bool first = true;
  for (const auto& c : o.components()) {
    out << (first ? "" : " ") << c->typeName() << (c->enabled() ? "" : "(off)");
    first = false;
  }
  out << "]\n";
  for (const GameObject* child : o.children())
    printObject(*child, depth + 1, out);
}

// A null scene prints nothing, which lets tree() pass the current scene on unchecked.
void printScene(const Scene* scene, const char* label, std::ostream& out) {
  if (!scene) return;
  out << label << " " << scene->name() << " (build index " << scene->buildIndex() << ")\n";
  for (const GameObject* root : scene->roots())
    printObject(*root, 1, out);
}

}  // namespace

void ScenarioDump::prefs(World& world, std::ostream& out) {
  Store* store = world.service<Store>();
  if (!store) {
    out << "prefs: no saved-state store\n";
    return;
  }
  auto entries = store->entries();
  out << "prefs: " << entries.size() << " key" << (entries.size() == 1 ? "" : "s") << "\n";
  for (const auto& e : entries)
    out << "  \"" << e.key << "\" " << storedTypeName(e.type) << " " << e.value << "\n";
}

void ScenarioDump::tree(World& world, std::ostream& out) {
  printScene(world.currentScene(), "scene", out);
  printScene(&world.persistentScene(), "persistent", out);
}

// `since` goes straight to linesSince, and the count in the heading covers just the lines that
// returns.
void ScenarioDump::log(World& world, std::size_t since, std::ostream& out) {
  auto lines = world.log().linesSince(since);
  out << "log: " << lines.size() << " line" << (lines.size() == 1 ? "" : "s") << "\n";
  for (const auto& line : lines)
    out << (line.level == LogLevel::Error ? "  error: " : "  ") << line.text << "\n";
}

}  // namespace engine

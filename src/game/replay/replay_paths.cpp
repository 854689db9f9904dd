/*
 * Turns a scene object into a text path and walks such a path back to the object. objectPath
 * climbs from the object to its root, escaping each name and adding ~N when earlier siblings share
 * it; objectAtPath picks the scene by the first letter, then goes down one part at a time. Both
 * count same-named siblings in the order that roots() or children() gives, so a path relies on
 * that order and on the names staying as they were.
 */
#include "game/replay/replay_paths.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace game {
namespace {

bool needsEscape(char c) {
  // The cast keeps bytes above 0x7F, as in UTF-8 names, from counting as negative and being
  // escaped.
  return c == '%' || c == '/' || c == '~' || c == ':' || c == '"' || c == '\\' || c == '#' ||
         static_cast<unsigned char>(c) <= ' ';
}

std::string escape(const std::string& name) {
  std::string out;
  for (char c : name) {
    if (!needsEscape(c)) {
      out += c;
      continue;
    }
    char buf[4];
    std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
    out += buf;
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool unescape(const std::string& text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both hex digits must be there: "%2F" gives "/", while a name cut off at "%2" is refused.
    if (i + 2 >= text.size()) return false;
    int hi = hexDigit(text[i + 1]), lo = hexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return true;
}

// Where `o` stands among the siblings of the same name (0 for the first).
int sameNameIndex(const engine::GameObject& o, const std::vector<engine::GameObject*>& siblings) {
  int n = 0;
  for (const engine::GameObject* s : siblings) {
    if (s == &o) return n;
    if (s->name() == o.name()) ++n;
  }
  return n;
}

std::vector<engine::GameObject*> siblingsOf(const engine::GameObject& o) {
  if (o.parent()) return o.parent()->children();
  return o.scene() ? o.scene()->roots() : std::vector<engine::GameObject*>{};
}

// The index drops only on a name match: for "Button~2" it goes 2, 1, 0 over the Buttons and stops
// at the third, whatever stands between them. A negative index finds nothing.
engine::GameObject* childNamed(const std::vector<engine::GameObject*>& among,
                               const std::string& name, int index) {
  for (engine::GameObject* o : among)
    if (o->name() == name && index-- == 0) return o;
  return nullptr;
}

}  // namespace

std::string objectPath(const engine::GameObject& object) {
  std::vector<std::string> parts;
  for (const engine::GameObject* o = &object; o; o = o->parent()) {
    std::string part = escape(o->name());
    int i = sameNameIndex(*o, siblingsOf(*o));
    if (i > 0) part += "~" + std::to_string(i);
    parts.push_back(std::move(part));
  }
  bool persistent = object.scene() && object.scene()->persistent();
  std::string out = persistent ? "p:" : "s:";
  for (auto it = parts.rbegin(); it != parts.rend(); ++it)
    out += (it == parts.rbegin() ? "" : "/") + *it;
  return out;
}

engine::GameObject* objectAtPath(engine::World& world, const std::string& path) {
  if (path.size() < 3 || path[1] != ':') return nullptr;
  engine::Scene* scene = path[0] == 'p'   ? &world.persistentScene()
                         : path[0] == 's' ? world.currentScene()
                                          : nullptr;
  if (!scene) return nullptr;
  std::vector<engine::GameObject*> among = scene->roots();
  engine::GameObject* found = nullptr;
  std::size_t from = 2;
  // The equal case lets a path ending in "/" still look for a last child with an empty name.
  while (from <= path.size()) {
    std::size_t slash = path.find('/', from);
    std::string part =
        path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
    int index = 0;
    // Split off before unescaping, since a tilde belonging to the name is written %7E.
    if (auto tilde = part.find('~'); tilde != std::string::npos) {
      index = std::atoi(part.c_str() + tilde + 1);
      part.resize(tilde);
    }
    std::string name;
    if (!unescape(part, name)) return nullptr;
    found = childNamed(among, name, index);
    if (!found) return nullptr;
    if (slash == std::string::npos) break;
    among = found->children();
    from = slash + 1;
  }
  return found;
}

}  // namespace game

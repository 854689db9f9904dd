/*
 * Keeps a table by name for each kind of registration, filled through the add functions and read
 * by the lookups. The first entry under a name stays, and a repeat is noted in one conflict list
 * shared by all kinds. Commands and expectations need an exact name, while settings fall back to a
 * prefix search.
 */
#include "engine/script/scenario_extensions.h"

#include <map>
#include <utility>

#include "engine/script/scenario_host.h"

namespace engine {
namespace {

// Function-local tables: files register while the program starts, in any order.
template <class Entry>
std::map<std::string, Entry>& table() {
  // Built on first use, so it exists whichever file registers first. Each Entry type gets its own
  // map, so a command and a setting may share a name.
  static std::map<std::string, Entry> entries;
  return entries;
}

std::vector<std::string>& conflictList() {
  static std::vector<std::string> names;
  return names;
}

template <class Entry>
bool add(const std::string& name, Entry entry, const char* what) {
  // emplace() leaves an existing entry alone. Lookups still return that first entry, so code that
  // must refuse a doubled name has to consult conflicts().
  if (!table<Entry>().emplace(name, std::move(entry)).second)
    conflictList().push_back(std::string(what) + " " + name);
  return true;
}

template <class Entry>
const Entry* find(const std::string& name) {
  auto it = table<Entry>().find(name);
  // Map nodes do not move, so the pointer survives later registrations.
  return it == table<Entry>().end() ? nullptr : &it->second;
}

template <class Entry>
std::vector<std::string> names() {
  std::vector<std::string> out;
  for (const auto& [name, entry] : table<Entry>())
    out.push_back(name);
  return out;
}

}  // namespace

World& ScenarioContext::world() {
  return host().world();
}

World& ScenarioProbe::world() const {
  return host.world();
}

bool ScenarioExtensions::addCommand(ScenarioCommandKind kind) {
  // Copied before the move, because add() takes the name by reference and the moved-from string
  // could already be empty.
  std::string name = kind.verb;
  return add(name, std::move(kind), "command");
}

bool ScenarioExtensions::addExpectation(ScenarioExpectationKind kind) {
  std::string name = kind.kind;
  return add(name, std::move(kind), "expectation");
}

bool ScenarioExtensions::addSetting(ScenarioSetting setting) {
  std::string name = setting.key;
  return add(name, std::move(setting), "setting");
}

const ScenarioCommandKind* ScenarioExtensions::command(const std::string& verb) {
  return find<ScenarioCommandKind>(verb);
}

const ScenarioExpectationKind* ScenarioExtensions::expectation(const std::string& kind) {
  return find<ScenarioExpectationKind>(kind);
}

const ScenarioSetting* ScenarioExtensions::setting(const std::string& key) {
  if (const ScenarioSetting* exact = find<ScenarioSetting>(key)) return exact;
  // A family of keys, "remote.*": the longest prefix that matches.
  const ScenarioSetting* best = nullptr;
  std::size_t bestLength = 0;
  for (const auto& [name, entry] : table<ScenarioSetting>()) {
    if (name.empty() || name.back() != '*') continue;
    std::size_t length = name.size() - 1;
    // For "remote.ads.x", "remote.*" matches with length 7 and "remote.ads.*" wins with 11. The
    // `>=` lets a bare "*", of length 0, match as the last resort.
    if (key.size() > length && key.compare(0, length, name, 0, length) == 0 &&
        length >= bestLength) {
      best = &entry;
      bestLength = length;
    }
  }
  return best;
}

std::vector<std::string> ScenarioExtensions::conflicts() {
  return conflictList();
}

std::vector<std::string> ScenarioExtensions::settingKeys() {
  return names<ScenarioSetting>();
}

std::vector<std::string> ScenarioExtensions::commandVerbs() {
  return names<ScenarioCommandKind>();
}

std::vector<std::string> ScenarioExtensions::expectationKinds() {
  return names<ScenarioExpectationKind>();
}

}  // namespace engine

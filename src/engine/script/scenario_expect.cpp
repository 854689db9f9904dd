/*
 * Judges one expectation by its first word and returns pass or fail with the wording of what was
 * wanted and what was found. Kinds that take a reference run it through target() first and then
 * choose between the field's own value and what ScenarioWidgets reads from the object behind it.
 * Handlers index the words without counting them, so the caller must pass an expectation whose
 * shape has already been checked.
 */
#include "engine/script/scenario_expect.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/script/scenario_extensions.h"
#include "engine/script/scenario_host.h"
#include "engine/script/scenario_refs.h"
#include "engine/script/scenario_syntax.h"
#include "engine/script/scenario_widgets.h"
#include "engine/store/store.h"

namespace engine {
namespace {

// Tries the boolean reading first, so a switch can be compared as 1 or 0. The result of the number
// reading is ignored, so text that is neither must be refused before it gets here.
double num(const std::string& text) {
  double d = 0;
  bool b;
  if (ScenarioSyntax::boolean(text, b)) return b ? 1 : 0;
  ScenarioSyntax::number(text, d);
  return d;
}

// The bound is inclusive, so a tolerance of 0 demands equality. NaN on either side makes the
// comparison false and therefore never matches.
bool near(double a, double b, double tolerance) {
  return std::fabs(a - b) <= tolerance;
}

std::string inQuotes(const std::string& s) {
  return "\"" + s + "\"";
}

// Reading word by word trims the ends and shrinks each run of blanks to one space, so spacing in
// the scenario does not affect the comparison in adcalls().
std::string joinWords(const std::string& text) {
  std::istringstream in(text);
  std::string word, out;
  while (in >> word)
    out += (out.empty() ? "" : " ") + word;
  return out;
}

std::string vecText(const std::vector<double>& v) {
  std::string out = "(";
  for (std::size_t i = 0; i < v.size(); ++i)
    out += (i ? ", " : "") + fmt::format("{}", v[i]);
  return out + ")";
}

// Whether a stored value reads as the expected text, compared as its own type.
bool prefMatches(const Store& store, const StoredEntry& entry, const std::string& want) {
  double d;
  int i;
  switch (entry.type) {
    case StoredType::Int:
      // The parse must come first: it fills `i`, and text that is no integer fails without the
      // store being read.
      return ScenarioSyntax::integer(want, i) && store.getInt(entry.key) == i;
    case StoredType::Float: {
      if (!ScenarioSyntax::number(want, d)) return false;
      double have = store.getFloat(entry.key);
      // The tolerance grows with the expected number but never drops below 1e-4: expecting 20000
      // allows a difference of 2, expecting 0.5 allows 0.0001.
      return near(have, d, 1e-4 * std::max(1.0, std::fabs(d)));
    }
    case StoredType::String:
      return store.getString(entry.key) == want;
  }
  return false;
}

}  // namespace

ExpectOutcome ScenarioExpect::check(const Words& e, std::size_t logMark) const {
  const std::string& kind = e.at(0);
  if (kind == "scene") return scene(e);
  if (kind == "pref") return pref(e);
  if (kind == "active" || kind == "visible") return activeOrVisible(e);
  if (kind == "text") return text(e);
  if (kind == "value") return value(e);
  if (kind == "position") return position(e);
  if (kind == "timescale" || kind == "volume") return worldNumber(e);
  if (kind == "log" || kind == "nolog" || kind == "logcount") return log(e, logMark);
  if (kind == "adcalls") return adcalls(e);
  // Added kinds are looked up after the built-in ones, so an extension registered under a name
  // such as "scene" is not reached from here.
  if (const auto* added = ScenarioExtensions::expectation(kind))
    return added->evaluate(ScenarioProbe{host_, refs_, logMark}, e);
  return {false, "a known expectation", kind};
}

// Callers return `out` unchanged when this fails, so they must word `expected` before calling.
bool ScenarioExpect::target(const Words& e, ResolvedRef& ref, ExpectOutcome& out) const {
  std::string error;
  if (refs_.resolve(e.at(1), ref, error)) return true;
  out.ok = false;
  out.got = error;
  return false;
}

ExpectOutcome ScenarioExpect::scene(const Words& e) const {
  int have = host_.world().currentBuildIndex();
  return {have == static_cast<int>(num(e[1])), "scene " + e[1], "scene " + std::to_string(have)};
}

ExpectOutcome ScenarioExpect::pref(const Words& e) const {
  ExpectOutcome out{false, "pref " + inQuotes(e[1]) + " " + e[2], "missing"};
  Store* store = host_.world().service<Store>();
  // Without a store even `missing` fails, because absence cannot be judged.
  if (!store) return {false, out.expected, "no saved-state store"};
  for (const StoredEntry& entry : store->entries()) {
    if (entry.key != e[1]) continue;
    out.got = entry.value + " (" + storedTypeName(entry.type) + ")";
    // The word `missing` asks for the key to be absent, so a key that exists fails it even if its
    // stored string is "missing".
    out.ok = e[2] != "missing" && prefMatches(*store, entry, e[2]);
    return out;
  }
  // Reached only when no entry has the key.
  out.ok = e[2] == "missing";
  return out;
}

ExpectOutcome ScenarioExpect::activeOrVisible(const Words& e) const {
  ExpectOutcome out{false, e[1] + " " + e[0] + " " + e[2], ""};
  ResolvedRef ref;
  if (!target(e, ref, out)) return out;
  if (!ref.object) return {false, out.expected, e[1] + " names no object"};
  // `active` reads the object's own flag, while `visible` also depends on its parents. A
  // switched-on child of a switched-off panel is active but not visible.
  bool have = e[0] == "active" ? ref.object->activeSelf() : ref.object->activeInHierarchy();
  out.got = have ? "true" : "false";
  // Compared as text, so only the exact words "true" and "false" can pass.
  out.ok = out.got == e[2];
  return out;
}

ExpectOutcome ScenarioExpect::text(const Words& e) const {
  ExpectOutcome out{false, "text of " + e[1] + " " + inQuotes(e[2]), ""};
  ResolvedRef ref;
  if (!target(e, ref, out)) return out;
  std::optional<std::string> have;
  using Clip = std::shared_ptr<AudioClip>;
  // A plain string field is read directly. A field that points at an object has `ref.object` set
  // and goes on to the widget reading below.
  if (ref.field && !ref.object && ref.value.is<std::string>())
    have = ref.value.as<std::string>();
  else if (ref.field && !ref.object && ref.value.is<Clip>())
    // A sound field reads as the name of its clip ("music_road"), or "none".
    have = ref.value.as<Clip>() ? ref.value.as<Clip>()->name() : std::string("none");
  else
    have = ScenarioWidgets::text(ref.object, ref.component);
  if (!have) return {false, out.expected, e[1] + " is not a text"};
  return {*have == e[2], out.expected, inQuotes(*have)};
}

ExpectOutcome ScenarioExpect::value(const Words& e) const {
  // An optional fourth word replaces the default tolerance: `value REF 5` accepts 5.0005 but not
  // 5.01, while `value REF 5 0.1` accepts both.
  double tolerance = e.size() > 3 ? num(e[3]) : kValueTolerance;
  ExpectOutcome out{false, fmt::format("value of {} {} (within {})", e[1], e[2], tolerance), ""};
  ResolvedRef ref;
  if (!target(e, ref, out)) return out;
  std::optional<double> have;
  double d;
  // A number is taken from the field itself only when the field leads to no object or component;
  // otherwise the widget's value counts.
  if (ref.field && !ref.object && !ref.component && numericValue(ref.value, d))
    have = d;
  else
    have = ScenarioWidgets::value(ref.object, ref.component);
  if (!have) return {false, out.expected, e[1] + " has no numeric value"};
  return {near(*have, num(e[2]), tolerance), out.expected, fmt::format("{}", *have)};
}

ExpectOutcome ScenarioExpect::position(const Words& e) const {
  std::vector<double> want;
  // Collects every number after the reference. Whether the last one is a coordinate or a tolerance
  // is settled only once the kind of position is known.
  for (std::size_t i = 2; i < e.size(); ++i)
    want.push_back(num(e[i]));
  ExpectOutcome out{false, "position of " + e[1] + " " + vecText(want), ""};
  ResolvedRef ref;
  if (!target(e, ref, out)) return out;
  std::vector<double> have;
  bool flat = true;
  if (ref.value.is<Vec2>() && !ref.object) {
    have = {ref.value.as<Vec2>().x, ref.value.as<Vec2>().y};
  } else if (auto p = ScenarioWidgets::anchoredPosition(ref.object, ref.component)) {
    // Tried before the world position, so an object with an anchored position is compared by X and
    // Y in its layout.
    have = {p->x, p->y};
  } else if (Vec3 w; ref.value.is<Vec3>() || ref.object) {
    w = ref.object ? ref.object->transform().position() : ref.value.as<Vec3>();
    have = {w.x, w.y, w.z};
    flat = false;
  } else {
    return {false, out.expected, e[1] + " has no position"};
  }
  // The same three numbers read differently by kind: `10 20 0.5` is X Y and a tolerance for a flat
  // position, but X Y Z for a world position. A world position given only X and Y leaves Z
  // unchecked. Two numbers are the least this expects.
  std::size_t axes = flat ? 2 : std::min<std::size_t>(want.size(), 3);
  // Only one number may follow the axes, so X Y Z plus a tolerance against a flat position fails
  // instead of losing a number.
  if (want.size() > axes + 1) return {false, out.expected, "a widget position (X Y)"};
  double tolerance = want.size() > axes ? want.back() : kPositionTolerance;
  out.ok = true;
  for (std::size_t i = 0; i < axes; ++i)
    out.ok = out.ok && near(have[i], want[i], tolerance);
  // Shows every coordinate found, including a Z that was not compared.
  out.got = vecText(have);
  return out;
}

ExpectOutcome ScenarioExpect::worldNumber(const Words& e) const {
  std::optional<double> have;
  if (e[0] == "timescale")
    have = host_.world().timeScale();
  else if (auto v = ScenarioWidgets::masterVolume(host_.world()))
    have = *v;
  ExpectOutcome out{false, e[0] + " " + e[1], "nothing (no audio)"};
  // Only `volume` can end here, when there is no master volume to read; the time scale is always
  // filled in.
  if (!have) return out;
  return {near(*have, num(e[1]), kValueTolerance), out.expected, fmt::format("{}", *have)};
}

ExpectOutcome ScenarioExpect::log(const Words& e, std::size_t logMark) const {
  std::size_t have = host_.world().log().countContaining(e[1], logMark);
  std::string lines = std::to_string(have) + " line" + (have == 1 ? "" : "s");
  if (e[0] == "log") return {have > 0, "a log line containing " + inQuotes(e[1]), lines};
  if (e[0] == "nolog") return {have == 0, "no log line containing " + inQuotes(e[1]), lines};
  // Negative counts are raised to 0 before the cast, since converting a negative double to an
  // unsigned type is undefined. A fraction is cut off, so 2.7 asks for 2 lines.
  std::size_t want = static_cast<std::size_t>(std::max(0.0, num(e[2])));
  return {have == want, e[2] + " log lines containing " + inQuotes(e[1]), lines};
}

ExpectOutcome ScenarioExpect::adcalls(const Words& e) const {
  std::string have;
  for (const auto& call : host_.adCalls())
    have += (have.empty() ? "" : " ") + call;
  // The whole sequence must match in order, not just contain the expected calls; blank text
  // therefore asks for no calls.
  std::string want = joinWords(e[1]);
  return {have == want, "ad calls " + inQuotes(want), inQuotes(have)};
}

}  // namespace engine

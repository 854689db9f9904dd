/*
 * Checks the words of a command before anything runs, answering with an empty string when they are
 * fine and with the complaint otherwise. check() finds the verb's checker, built in or registered,
 * and the built-in ones are put together from small helpers that each test one kind of word. Both
 * `expect` and `waitfor` end in checkExpectation(), which cuts off the leading words so that the
 * kind of expectation comes first. The public parsers at the end also serve the runner when it
 * converts words, so both read a number alike.
 */
#include "engine/script/scenario_syntax.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>

#include "engine/input/key.h"
#include "engine/script/scenario_extensions.h"

namespace engine {
namespace {

using Words = ScenarioSyntax::Words;
using Checker = std::function<std::string(const Words&)>;

// Counts the words after the verb, so w must hold at least the verb or the subtraction wraps
// around. Checkers call this before they index into the words.
std::string arity(const Words& w, std::size_t least, std::size_t most) {
  std::size_t n = w.size() - 1;
  if (n >= least && n <= most) return {};
  if (least == most)
    return w[0] + " takes " + std::to_string(least) + " argument" + (least == 1 ? "" : "s");
  return w[0] + " takes " + std::to_string(least) + " to " + std::to_string(most) + " arguments";
}

// Every number of a scenario ends up in a float of the game (a position, a volume, a saved
// value), so one that a float cannot hold is refused here rather than turned into an infinity.
std::string numbers(const Words& w, std::size_t from, std::size_t to, const char* what) {
  double d;
  // Covers from up to, but not including, to, and stops at the last word, so an optional argument
  // that was left out passes.
  for (std::size_t i = from; i < to && i < w.size(); ++i) {
    if (!ScenarioSyntax::number(w[i], d)) return std::string(what) + " must be a number: " + w[i];
    // 1e39 is a finite double and gets past number(), but it is above the largest float, about
    // 3.4e38.
    if (std::fabs(d) > std::numeric_limits<float>::max())
      return std::string(what) + " is beyond the range of a float: " + w[i];
  }
  return {};
}

// A time to play for: a scenario that would run for days, or backwards, is a typo.
std::string seconds(const Words& w, std::size_t i, const char* what) {
  // The caller must have made sure that word i exists: numbers() passes over a missing one, and
  // the read below would then go past the end.
  if (auto e = numbers(w, i, i + 1, what); !e.empty()) return e;
  double d = 0;
  ScenarioSyntax::number(w[i], d);
  if (d < 0 || d > ScenarioSyntax::kMaxSeconds)
    return std::string(what) + " must be between 0 and " +
           std::to_string(static_cast<int>(ScenarioSyntax::kMaxSeconds)) + " seconds: " + w[i];
  return {};
}

// The list grows while the choices are tried and is used only if none fits: "yes" against on and
// off gives "expected on|off, got yes".
std::string oneOf(const std::string& word, std::initializer_list<const char*> choices) {
  std::string list;
  for (const char* c : choices) {
    if (word == c) return {};
    list += list.empty() ? c : std::string("|") + c;
  }
  return "expected " + list + ", got " + word;
}

// Judges the form alone; whether the object exists can only be told when the command runs.
std::string needReference(const std::string& word) {
  return ScenarioSyntax::reference(word) ? "" : "not a reference (Type.field or #Name): " + word;
}

std::string needInt(const std::string& word, const char* what) {
  int i;
  return ScenarioSyntax::integer(word, i) ? "" : std::string(what) + " must be an integer: " + word;
}

std::string needBool(const std::string& word) {
  bool b;
  return ScenarioSyntax::boolean(word, b) ? "" : "expected true or false, got " + word;
}

// The type in word 3 decides how the value is judged. An int must fit the int type, a float must
// fit a float, and a string may be any text.
std::string checkPref(const Words& w) {
  if (auto e = arity(w, 4, 4); !e.empty()) return e;
  if (w[1] != "set") return "expected pref set KEY int|float|string VALUE";
  if (auto e = oneOf(w[3], {"int", "float", "string"}); !e.empty()) return e;
  if (w[3] == "int") return needInt(w[4], "the value");
  if (w[3] == "float") return numbers(w, 4, 5, "the value");
  return {};
}

// The forms are told apart by their length: `tag` and `type` need five words in all, three
// coordinates make six, and a single reference makes four. The size test comes first because it
// guards the reads of words 1 to 3.
std::string checkTeleport(const Words& w) {
  if (w.size() < 4 || w[1] != "player" || w[2] != "to")
    return "expected teleport player to tag TAG | to type TYPE | to REF | to X Y Z";
  if (w[3] == "tag" || w[3] == "type") return w.size() == 5 ? "" : w[3] + " takes one name";
  if (w.size() == 6) return numbers(w, 3, 6, "a coordinate");
  if (w.size() == 4) return needReference(w[3]);
  return "expected teleport player to tag TAG | to type TYPE | to REF | to X Y Z";
}

// Refusing unknown names here means that the runner's fallback to Key::Unknown is not reached by a
// parsed scenario.
std::string checkKey(const Words& w) {
  if (auto e = arity(w, 2, 2); !e.empty()) return e;
  if (auto e = oneOf(w[1], {"press", "down", "up"}); !e.empty()) return e;
  return keyFromName(w[2]) ? "" : "unknown key: " + w[2];
}

// The optional second argument is left unchecked.
std::string checkOperationCall(const Words& w) {
  if (auto e = arity(w, 1, 2); !e.empty()) return e;
  return ScenarioSyntax::operation(w[1]) ? "" : "expected Type.Operation, got " + w[1];
}

// `waitfor 2 expect` with nothing behind it passes the length test, then fails as "missing
// expectation" because the index 3 is past the end.
std::string checkWaitfor(const Words& w) {
  if (w.size() < 3) return "expected waitfor SECONDS EXPECTATION";
  if (auto e = seconds(w, 1, "the time"); !e.empty()) return e;
  return ScenarioSyntax::checkExpectation(w, w[2] == "expect" ? 3 : 2);
}

std::string checkNetwork(const Words& w) {
  auto e = arity(w, 1, 1);
  return e.empty() ? oneOf(w[1], {"on", "off"}) : e;
}

// The index is optional, so word 1 is read only when it is there.
std::string checkLaunch(const Words& w) {
  auto e = arity(w, 0, 1);
  return e.empty() && w.size() == 2 ? needInt(w[1], "the build index") : e;
}

std::string checkLoad(const Words& w) {
  auto e = arity(w, 1, 1);
  return e.empty() ? needInt(w[1], "the build index") : e;
}

std::string checkWait(const Words& w) {
  auto e = arity(w, 1, 1);
  return e.empty() ? seconds(w, 1, "the time") : e;
}

// Each step runs only while e is still empty, so the first complaint wins. The word is parsed a
// second time to get its value for the range test; both 0 and kMaxFrames are accepted.
std::string checkFrames(const Words& w) {
  auto e = arity(w, 1, 1);
  if (e.empty()) e = needInt(w[1], "the frame count");
  int count = 0;
  if (e.empty() && ScenarioSyntax::integer(w[1], count) &&
      (count < 0 || count > ScenarioSyntax::kMaxFrames))
    e = "the frame count must be between 0 and " + std::to_string(ScenarioSyntax::kMaxFrames) +
        ": " + w[1];
  return e;
}

std::string checkSlide(const Words& w) {
  auto e = arity(w, 2, 2);
  if (e.empty()) e = needReference(w[1]);
  return e.empty() ? numbers(w, 2, 3, "the value") : e;
}

// The value passes unchecked, as nothing here knows the type of the field.
std::string checkSet(const Words& w) {
  auto e = arity(w, 2, 2);
  return e.empty() ? needReference(w[1]) : e;
}

// Words 1 to 4 are the two points and word 5 is the time, which has limits of its own.
std::string checkDrag(const Words& w) {
  auto e = arity(w, 5, 5);
  if (e.empty()) e = numbers(w, 1, 5, "drag");
  return e.empty() ? seconds(w, 5, "the time") : e;
}

std::string checkDrive(const Words& w) {
  auto e = arity(w, 2, 3);
  return e.empty() ? numbers(w, 1, w.size(), "drive") : e;
}

std::string checkExpect(const Words& w) {
  return w.size() < 2 ? "expect needs an expectation" : ScenarioSyntax::checkExpectation(w, 1);
}

std::string checkAdcalls(const Words& w) {
  auto e = arity(w, 1, 1);
  return e.empty() ? oneOf(w[1], {"clear"}) : e;
}

// The runner treats whatever is neither `prefs` nor `tree` as the log, so a new choice needs a
// branch there too.
std::string checkDump(const Words& w) {
  auto e = arity(w, 1, 1);
  return e.empty() ? oneOf(w[1], {"prefs", "tree", "log"}) : e;
}

const std::map<std::string, Checker>& verbs() {
  static const std::map<std::string, Checker> table = {
      {"pref", checkPref},
      {"network", checkNetwork},
      {"config", [](const Words& w) { return arity(w, 2, 2); }},
      {"launch", checkLaunch},
      {"load", checkLoad},
      {"wait", checkWait},
      {"frames", checkFrames},
      {"waitfor", checkWaitfor},
      {"tap", checkOperationCall},
      {"call", checkOperationCall},
      {"slide", checkSlide},
      {"set", checkSet},
      {"key", checkKey},
      {"drag", checkDrag},
      {"drive", checkDrive},
      {"teleport", checkTeleport},
      {"expect", checkExpect},
      {"adcalls", checkAdcalls},
      {"dump", checkDump},
      {"screenshot", [](const Words& w) { return arity(w, 1, 1); }},
      {"quit", [](const Words& w) { return arity(w, 0, 0); }},
  };
  return table;
}

// The words of one expectation, its kind first.
std::string checkExpectWords(const Words& e) {
  // Needs at least one word, which checkExpectation() guarantees. From here on, n counts the words
  // after the kind.
  const std::string& kind = e[0];
  std::size_t n = e.size() - 1;
  if (kind == "scene") return n == 1 ? needInt(e[1], "the build index") : "expect scene N";
  if (kind == "pref") return n == 2 ? "" : "expect pref KEY VALUE|missing";
  if (kind == "active" || kind == "visible") {
    if (n != 2) return "expect " + kind + " REF true|false";
    auto r = needReference(e[1]);
    return r.empty() ? needBool(e[2]) : r;
  }
  if (kind == "text") return n == 2 ? needReference(e[1]) : "expect text REF \"TEXT\"";
  if (kind == "value") {
    if (n < 2 || n > 3) return "expect value REF NUMBER [TOLERANCE]";
    // `true` or `false` is accepted in place of the number; b only receives the parse and is not
    // used. A tolerance, if given, must be a number either way.
    bool b;
    auto r = needReference(e[1]);
    if (r.empty() && !ScenarioSyntax::boolean(e[2], b)) r = numbers(e, 2, 3, "the value");
    return r.empty() ? numbers(e, 3, e.size(), "the tolerance") : r;
  }
  // With three numbers, the last may be Z or a tolerance; the check does not need to know which,
  // since each must be a number.
  if (kind == "position") {
    if (n < 3 || n > 5) return "expect position REF X Y [Z] [TOLERANCE]";
    auto r = needReference(e[1]);
    return r.empty() ? numbers(e, 2, e.size(), "a coordinate") : r;
  }
  if (kind == "timescale" || kind == "volume")
    return n == 1 ? numbers(e, 1, 2, "the value") : "expect " + kind + " X";
  if (kind == "log" || kind == "nolog") return n == 1 ? "" : "expect " + kind + " \"TEXT\"";
  if (kind == "logcount") return n == 2 ? needInt(e[2], "the count") : "expect logcount \"TEXT\" N";
  if (kind == "adcalls") return n == 1 ? "" : "expect adcalls \"A B C\"";
  // A registered checker gets the kind as word 0, which is why that of `rotation` wants 5 or 6
  // words.
  if (const auto* added = ScenarioExtensions::expectation(kind)) return added->check(e);
  return "unknown expectation: " + kind;
}

// Has to list the same kinds as checkExpectWords(). One missing here could be registered by a
// module without being reported, and the built-in check would still take it.
bool builtInExpectation(const std::string& kind) {
  static const char* const kinds[] = {"scene", "pref",     "active",    "visible", "text",
                                      "value", "position", "timescale", "volume",  "log",
                                      "nolog", "logcount", "adcalls"};
  for (const char* k : kinds)
    if (kind == k) return true;
  return false;
}

// A name that two modules register, or that a module registers over a built-in one, is refused
// wherever it is used, so that which of them runs never depends on the link order.
std::string registrationFault(const char* what, const std::string& name, bool builtIn,
                              bool registered) {
  if (builtIn && registered) return std::string(what) + " " + name + " is built in and registered";
  // Conflicts are matched as whole text such as "command jump", so the caller's `what` must be
  // spelled as the registry spells it.
  std::string entry = std::string(what) + " " + name;
  for (const auto& conflict : ScenarioExtensions::conflicts())
    if (conflict == entry) return entry + " is registered twice";
  return {};
}

// The cast matters: a plain char may be negative, and std::isalnum is undefined for such values.
bool isIdentChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

}  // namespace

// Registration faults come before the lookup; otherwise a built-in command would silently win over
// a registered one of the same name.
std::string ScenarioSyntax::check(const Words& words) {
  if (words.empty()) return "empty command";
  auto it = verbs().find(words[0]);
  const auto* added = ScenarioExtensions::command(words[0]);
  if (auto e = registrationFault("command", words[0], it != verbs().end(), added); !e.empty())
    return e;
  if (it != verbs().end()) return it->second(words);
  if (added) return added->check(words);
  return "unknown command: " + words[0];
}

// The kind sits at `first`: 1 for `expect`, 2 or 3 for `waitfor`. The tail is copied so that the
// checks can count from 0.
std::string ScenarioSyntax::checkExpectation(const Words& words, std::size_t first) {
  if (first >= words.size()) return "missing expectation";
  const std::string& kind = words[first];
  bool added = ScenarioExtensions::expectation(kind) != nullptr;
  if (auto e = registrationFault("expectation", kind, builtInExpectation(kind), added); !e.empty())
    return e;
  return checkExpectWords(Words(words.begin() + static_cast<std::ptrdiff_t>(first), words.end()));
}

// The whole text must be used up, so "1.5x" fails, and the finite test refuses "inf", "nan" and
// overflow such as 1e999. Except for empty text, out is written even when the answer is false.
bool ScenarioSyntax::number(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(out);
}

// from_chars takes no leading plus, so it is skipped by hand. "12x" fails because parsing stops
// early, and 3000000000 because it does not fit a 32-bit int.
bool ScenarioSyntax::integer(const std::string& text, int& out) {
  const char* begin = text.data();
  if (!text.empty() && text[0] == '+') ++begin;
  auto [p, ec] = std::from_chars(begin, text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && p == text.data() + text.size();
}

// The comma expression stores the value and then returns true; for other words out is left alone.
bool ScenarioSyntax::boolean(const std::string& text, bool& out) {
  if (text == "true") return out = true, true;
  if (text == "false") return out = false, true;
  return false;
}

bool ScenarioSyntax::identifier(const std::string& text) {
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
  for (char c : text)
    if (!isIdentChar(c)) return false;
  return true;
}

// Splits at the first dot. A second one lands in the right half, where it is no identifier
// character, so "A.b.c" is refused, as is ".b" with its empty left half.
bool ScenarioSyntax::operation(const std::string& text) {
  auto dot = text.find('.');
  return dot != std::string::npos && identifier(text.substr(0, dot)) &&
         identifier(text.substr(dot + 1));
}

// After '#', one or more characters of any kind will do. Otherwise a single index may follow the
// Type.field form: "Shop.items[2]" is cut into the index 2 and "Shop.items". Empty brackets and
// negative indices fail, and "A.b[1][2]" does too, since the brackets left over are not identifier
// characters.
bool ScenarioSyntax::reference(const std::string& text) {
  if (text.size() > 1 && text[0] == '#') return true;
  std::string body = text;
  if (!body.empty() && body.back() == ']') {
    auto open = body.rfind('[');
    int index;
    if (open == std::string::npos ||
        !integer(body.substr(open + 1, body.size() - open - 2), index) || index < 0)
      return false;
    body = body.substr(0, open);
  }
  return operation(body);
}

}  // namespace engine

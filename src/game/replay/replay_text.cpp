/*
 * Writes a replay as a scenario script and reads its frame lines back. replayScenario puts out the
 * header with the saved game and settings, then the frames, then expectations about how the run
 * ended. frameWords and parseFrameWords are the two halves of the frame format: what one writes
 * the other must accept, so an item changed in eventWord or frameWords needs the same change in
 * parseItem. Numbers go through num and readNumber, which keep the exact value.
 */
#include "game/replay/replay_text.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

#include "engine/input/key.h"
#include "engine/input/pad.h"

namespace game {
namespace {

using engine::InputEvent;

// Shortest text that reads back as the same number, so a replay plays bit for bit.
template <class T>
std::string num(T v) {
  return fmt::format("{}", v);
}

template <class T>
bool readNumber(std::string_view text, T& out) {
  if (text.empty()) return false;
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be used up: "1.5" is read, "1.5x" is refused.
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Splits into at most `most` parts and leaves further colons in the last one, so a path keeps its
// own: "0.5:s:Panel" with 2 gives "0.5" and "s:Panel". There is at least one part, even for empty
// text, so p[0] can be read without a test.
std::vector<std::string_view> splitColons(std::string_view s, std::size_t most) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < most) {
    auto colon = s.find(':');
    if (colon == std::string_view::npos) break;
    parts.push_back(s.substr(0, colon));
    s.remove_prefix(colon + 1);
  }
  parts.push_back(s);
  return parts;
}

bool readVec3(std::string_view text, engine::Vec3& out) {
  auto p = splitColons(text, 3);
  // A fourth number stays in the last part, as in "3:4", and fails to read there.
  return p.size() == 3 && readNumber(p[0], out.x) && readNumber(p[1], out.y) &&
         readNumber(p[2], out.z);
}

std::string vec3Text(engine::Vec3 v) {
  return num(v.x) + ":" + num(v.y) + ":" + num(v.z);
}

// Gives the word for one event, or an empty text for a kind that is not written; frameWords leaves
// those out.
std::string eventWord(const ReplayEvent& e) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case ReplayEvent::Kind::Click:
      return "click:" + e.path;
    case ReplayEvent::Kind::Slide:
      return "slide:" + num(e.value) + ":" + e.path;
    case ReplayEvent::Kind::Teleport:
      return "tp:" + vec3Text(e.position);
    case ReplayEvent::Kind::Input:
      break;
  }
  const InputEvent& i = e.input;
  switch (i.kind) {
    case K::KeyDown:
    case K::KeyUp:
      return std::string(i.kind == K::KeyDown ? "k+" : "k-") + engine::keyName(i.key);
    case K::PadDown:
    case K::PadUp:
      return std::string(i.kind == K::PadDown ? "p+" : "p-") + engine::padButtonName(i.button);
    case K::PadAxis:
      return std::string("a:") + engine::padAxisName(i.axis) + ":" + num(i.value);
    default:
      return {};  // touches are not kept: the widgets they pressed are
  }
}

// Adds one word to the frame and returns the error, or an empty text. Events are appended in the
// order of the words, which is the order they are played in; controls, position and hold are set
// on the frame itself and return early, so no event is added for them.
std::string parseItem(const std::string& w, ReplayFrame& f) {
  ReplayEvent e;
  if ((w.rfind("k+", 0) == 0 || w.rfind("k-", 0) == 0) && w.size() > 2) {
    auto key = engine::keyFromName(w.substr(2));
    if (!key) return "unknown key in " + w;
    e.input = InputEvent::keyEvent(*key, w[1] == '+');
  } else if ((w.rfind("p+", 0) == 0 || w.rfind("p-", 0) == 0) && w.size() > 2) {
    auto b = engine::padButtonFromName(w.substr(2));
    if (!b) return "unknown controller button in " + w;
    e.input = InputEvent::padEvent(*b, w[1] == '+');
  } else if (w.rfind("a:", 0) == 0) {
    // The limit of 2 leaves any further colon in the value, where readNumber refuses it.
    auto p = splitColons(std::string_view(w).substr(2), 2);
    auto axis = engine::padAxisFromName(p[0]);
    float v = 0;
    if (!axis || p.size() != 2 || !readNumber(p[1], v)) return "expected a:AXIS:VALUE, got " + w;
    e.input = InputEvent::axisEvent(*axis, v);
  } else if (w.rfind("c:", 0) == 0) {
    auto p = splitColons(std::string_view(w).substr(2), 4);
    ReplayControls c;
    int hand = 0;
    if (p.size() != 4 || !readNumber(p[0], c.throttle) || !readNumber(p[1], c.steer) ||
        !readNumber(p[2], c.brake) || !readNumber(p[3], hand))
      return "expected c:THROTTLE:STEER:BRAKE:HANDBRAKE, got " + w;
    c.handbrake = hand != 0;
    f.controls = c;
    return {};
  } else if (w.rfind("click:", 0) == 0 && w.size() > 8) {
    e.kind = ReplayEvent::Kind::Click;
    e.path = w.substr(6);
  } else if (w.rfind("slide:", 0) == 0) {
    auto p = splitColons(std::string_view(w).substr(6), 2);
    // The value comes before the path because the path holds a colon itself; the path has the same
    // three-character minimum as for a click.
    if (p.size() != 2 || !readNumber(p[0], e.value) || p[1].size() < 3)
      return "expected slide:VALUE:PATH, got " + w;
    e.kind = ReplayEvent::Kind::Slide;
    e.path = std::string(p[1]);
  } else if (w.rfind("tp:", 0) == 0) {
    if (!readVec3(std::string_view(w).substr(3), e.position)) return "expected tp:X:Y:Z, got " + w;
    e.kind = ReplayEvent::Kind::Teleport;
  } else if (w.rfind("at:", 0) == 0) {
    engine::Vec3 at;
    if (!readVec3(std::string_view(w).substr(3), at)) return "expected at:X:Y:Z, got " + w;
    f.truckAt = at;
    return {};
  } else if (w == "h") {
    f.held = true;
    return {};
  } else {
    return "not a replay item: " + w;
  }
  f.events.push_back(std::move(e));
  return {};
}

const char* outcomeWord(ReplayEnd::Outcome o) {
  return o == ReplayEnd::Outcome::Finished ? "finished"
         : o == ReplayEnd::Outcome::Failed ? "failed"
                                           : "left";
}

// A word as the scenario reader takes it back: quoted when it holds blanks or quotes.
std::string quoted(const std::string& w) {
  // An empty word is quoted too, or it would vanish from the line and shift the words after it.
  if (!w.empty() && w.find_first_of(" \t\"\\#") == std::string::npos) return w;
  std::string out = "\"";
  for (char c : w) {
    // A name such as a"b comes out as "a\"b".
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// The order of the lines matters: saved entries and settings come before the launch that uses
// them, the level's print is checked before the level is loaded, and the clocks are set by "replay
// start" once it has been launched.
void writeHeader(std::ostream& out, const Replay& r, const std::string& title) {
  const ReplayStart& s = r.start;
  out << "# " << title << "\n";
  out << "# A replay of Rigway: play it with  rigway --scenario THIS_FILE  (add --headless to\n"
      << "# check it without a window). It starts from the saved game it was driven from, in a\n"
      << "# data folder of its own, and leaves the player's saved game alone.\n";
  if (r.end.outcome == ReplayEnd::Outcome::Finished)
    out << fmt::format("# Finished in {:.2f} s of the clock.\n", r.end.finishTime);
  for (const engine::StoredEntry& e : s.prefs)
    out << "pref set " << quoted(e.key) << ' ' << engine::storedTypeName(e.type) << ' '
        << quoted(e.value) << "\n";
  out << "config vehicle.behaviour " << s.behaviour << "\n";
  out << "config vehicle.scheme " << s.scheme << "\n";
  out << "network " << (s.network ? "on" : "off") << "\n";
  out << "replay level " << s.buildIndex << ' ' << s.level << ' ' << s.levelPrint << "\n";
  out << "launch " << s.buildIndex << "\n";
  out << "replay start " << num(s.gameTime) << ' ' << num(s.fixedStepPhase) << ' '
      << num(s.timeScale) << "\n";
}

// Joins runs of quiet frames with the same time into one line. Five quiet frames of 0.016 s and
// then one with a click become "replay f 0.016 *5" and a second line for the click.
void writeFrames(std::ostream& out, const std::vector<ReplayFrame>& frames) {
  for (std::size_t i = 0; i < frames.size();) {
    long repeat = 1;
    if (frames[i].quiet())
      while (i + repeat < frames.size() && frames[i + repeat].quiet() &&
             frames[i + repeat].dt == frames[i].dt)
        ++repeat;
    out << "replay f";
    for (const std::string& w : frameWords(frames[i], repeat))
      out << ' ' << quoted(w);
    out << "\n";
    // The repeat is at least 1, so the loop moves on even for a frame that cannot be joined.
    i += static_cast<std::size_t>(repeat);
  }
}

}  // namespace

// The frame's time must come first, as parseFrameWords reads it by its place; the other words are
// known by how they begin. A held frame of 0.02 s with a position could read "0.02 h
// at:1.5:0.25:3.5".
std::vector<std::string> frameWords(const ReplayFrame& f, long repeat) {
  std::vector<std::string> words{num(f.dt)};
  if (repeat > 1) words.push_back("*" + std::to_string(repeat));
  if (f.held) words.push_back("h");
  // An empty word is skipped because parseItem would refuse it on reading.
  for (const ReplayEvent& e : f.events)
    if (auto w = eventWord(e); !w.empty()) words.push_back(std::move(w));
  if (f.controls)
    words.push_back("c:" + num(f.controls->throttle) + ":" + num(f.controls->steer) + ":" +
                    num(f.controls->brake) + ":" + (f.controls->handbrake ? "1" : "0"));
  if (f.truckAt) words.push_back("at:" + vec3Text(*f.truckAt));
  return words;
}

std::string parseFrameWords(const std::vector<std::string>& words, std::size_t from, ReplayFrame& f,
                            long& repeat) {
  // Cleared first, so nothing from a frame the caller parsed earlier stays behind. After an error
  // it may hold the items read before the bad word.
  f = ReplayFrame{};
  repeat = 1;
  // A time of zero is accepted, a negative one is not.
  if (from >= words.size() || !readNumber(std::string_view(words[from]), f.dt) || f.dt < 0)
    return "expected the frame's time in seconds";
  for (std::size_t i = from + 1; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (!w.empty() && w[0] == '*') {
      // The count must be a whole number of 1 or more: "*0" and "*2.5" are refused.
      if (!readNumber(std::string_view(w).substr(1), repeat) || repeat < 1)
        return "expected *COUNT, got " + w;
      continue;
    }
    if (auto e = parseItem(w, f); !e.empty()) return e;
  }
  return {};
}

// The expectations follow "replay end", so they look at the game after the last frame has been
// played.
std::string replayScenario(const Replay& r, const std::string& title) {
  std::ostringstream out;
  writeHeader(out, r, title);
  writeFrames(out, r.frames);
  out << "replay end\n";
  out << "# How the run ended (" << outcomeWord(r.end.outcome)
      << "): the same, to the last digit.\n";
  if (r.end.outcome == ReplayEnd::Outcome::Finished)
    out << "expect visible UIController.Gamecomplete true\n";
  if (r.end.outcome == ReplayEnd::Outcome::Failed)
    out << "expect visible UIController.Gameover true\n";
  // Ten times tighter than the 0.001 s that finishtime allows when no tolerance is given.
  if (r.end.outcome == ReplayEnd::Outcome::Finished)
    out << "expect finishtime " << num(r.end.finishTime) << " 0.0001\n";
  // Written for every outcome, as is the position below; a run that was left has just these two to
  // be judged by.
  out << "expect value UIController.remainingTime " << num(r.end.remainingTime) << " 0.0001\n";
  const engine::Vec3& at = r.end.truckAt;
  // The end position may be off by 0.001, much less than the 0.05 m the player allows along the
  // way.
  out << "expect position GameManager.cars[" << r.start.car << "] " << num(at.x) << ' ' << num(at.y)
      << ' ' << num(at.z) << " 0.001\n";
  return out.str();
}

}  // namespace game

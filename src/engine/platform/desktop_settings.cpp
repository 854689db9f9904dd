/*
 * Reads the desktop settings from JSON, writes them back, and works out the frame rate and thread
 * count that follow from them. Loading starts from a default-constructed DesktopSettings and
 * overwrites one field at a time, so a rejected value costs only that field. A document that
 * cannot be used as a whole is renamed out of the way, and the defaults are returned. Saving goes
 * through a second file and a rename. Problems with the content are reported to the log, not to
 * load's caller.
 */
#include "engine/platform/desktop_settings.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The type test comes first because get would throw on a string or an object. A number written as
// 60.0 is a float to the JSON library and is refused.
bool isIntIn(const json& value, long long lo, long long hi) {
  return value.is_number_integer() && value.get<long long>() >= lo && value.get<long long>() <= hi;
}

// An integer at KEY of OBJ within [lo, hi] into OUT; anything else keeps OUT and says so.
template <class Out>
void takeInt(const json& obj, const char* key, int lo, int hi, Out& out, const fs::path& file,
             const std::string& where, Log& log) {
  auto it = obj.find(key);
  if (it == obj.end()) return;
  if (!isIntIn(*it, lo, hi)) {
    log.errorf("{}: {}/{} is not a whole number from {} to {}; keeping the default", file.string(),
               where, key, lo, hi);
    return;
  }
  // Out is int for sizes and counts and std::optional<int> for x and y, where this assignment also
  // marks the coordinate as set.
  out = it->get<int>();
}

void takeBool(const json& obj, const char* key, bool& out, const fs::path& file,
              const std::string& where, Log& log) {
  auto it = obj.find(key);
  if (it == obj.end()) return;
  if (!it->is_boolean()) {
    log.errorf("{}: {}/{} is not true or false; keeping the default", file.string(), where, key);
    return;
  }
  out = it->get<bool>();
}

// Each key is judged alone: a width of 100 with a height of 900 gives 1280 x 900 and one error
// line for /window/width.
void readWindow(const json& doc, WindowPlacement& w, const fs::path& file, Log& log) {
  auto it = doc.find("window");
  if (it == doc.end()) return;
  if (!it->is_object()) {
    log.errorf("{}: /window is not an object; keeping the window's defaults", file.string());
    return;
  }
  const json& o = *it;
  takeInt(o, "width", WindowPlacement::kMinSize, WindowPlacement::kMaxSize, w.width, file,
          "/window", log);
  takeInt(o, "height", WindowPlacement::kMinSize, WindowPlacement::kMaxSize, w.height, file,
          "/window", log);
  // Displays to the left of or above the first one have negative coordinates.
  constexpr int kFar = 1 << 20;
  // A coordinate that is missing or refused stays unset, and the pair check below then drops the
  // other one too.
  takeInt(o, "x", -kFar, kFar, w.x, file, "/window", log);
  takeInt(o, "y", -kFar, kFar, w.y, file, "/window", log);
  // A place needs both coordinates; half of one is no place.
  if (!w.x || !w.y) w.x = w.y = std::nullopt;
  takeBool(o, "fullscreen", w.fullscreen, file, "/window", log);
  takeBool(o, "maximized", w.maximized, file, "/window", log);
}

// Local time as eight digits, a dash and six digits: 15 characters and the terminator, well within
// the buffer.
std::string timeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
  return text;
}

void moveAside(const fs::path& file, Log& log) {
  fs::path aside = file;
  aside += ".bad-" + timeStamp();
  // A rename can replace an existing file, so a name already taken gets -2, then -3 and so on,
  // which keeps files set aside within the same second.
  for (int n = 2; fs::exists(aside); ++n) {
    aside = file;
    aside += ".bad-" + timeStamp() + "-" + std::to_string(n);
  }
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec)
    log.errorf("{}: is not valid JSON and cannot be moved aside ({}); the defaults are used",
               file.string(), ec.message());
  else
    log.errorf("{}: is not valid JSON; moved to {} and the defaults are used", file.string(),
               aside.string());
}

}  // namespace

// The player's cap comes before the display: a cap of 30 gives 30 on a 144 Hz display. With a cap
// of 0 that display gives 144 under vsync, and 60 without vsync or when the rate is unknown.
int DesktopSettings::targetFrameRate(int refreshRate) const {
  if (frameCap > 0) return frameCap;
  if (vsync && refreshRate > 0) return refreshRate;
  return kFallbackFrameRate;
}

DesktopSettings DesktopSettings::load(const fs::path& file, Log& log) {
  DesktopSettings s;
  std::ifstream in(file);
  if (!in) return s;
  // With exceptions off, broken text comes back as a discarded value, which is tested below.
  json doc = json::parse(in, nullptr, /*allow_exceptions=*/false);
  in.close();
  // Well-formed JSON whose top level is not an object, such as a list, goes the same way as broken
  // text.
  if (doc.is_discarded() || !doc.is_object()) {
    moveAside(file, log);
    return s;
  }
  readWindow(doc, s.window, file, log);
  // The empty prefix makes the error line name the key as /frameCap.
  takeInt(doc, "frameCap", 0, kMaxFrameCap, s.frameCap, file, "", log);
  takeBool(doc, "vsync", s.vsync, file, "", log);
  takeInt(doc, "softwareRenderThreads", 0, kMaxRenderThreads, s.softwareRenderThreads, file, "",
          log);
  return s;
}

bool DesktopSettings::save(const fs::path& file, Log& log) const {
  json window = {{"width", this->window.width},
                 {"height", this->window.height},
                 {"fullscreen", this->window.fullscreen},
                 {"maximized", this->window.maximized}};
  // An unset place is left out of the file, and load reads the missing keys as unset again.
  if (this->window.x && this->window.y) {
    window["x"] = *this->window.x;
    window["y"] = *this->window.y;
  }
  json doc = {{"window", window},
              {"frameCap", frameCap},
              {"vsync", vsync},
              {"softwareRenderThreads", softwareRenderThreads}};
  // The temporary file sits in the same folder, so the rename stays within one file system and can
  // replace the old file in one step.
  fs::path temp = file;
  temp += ".new";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << doc.dump(2) << "\n";
    // Flushing brings out a failed write, such as a full disk, while the old file is still
    // untouched. The inner scope then closes the stream before the rename.
    out.flush();
    if (!out) {
      log.errorf("{}: cannot write the settings", temp.string());
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, file, ec);
  if (ec) {
    log.errorf("{}: cannot replace the settings: {}", file.string(), ec.message());
    return false;
  }
  return true;
}

int softwareRenderThreadsFor(unsigned cores) {
  // Measured on a level at 1280 x 720: the processor time a frame takes hardly changes with the
  // thread count, and four keep the frame well inside 1/60 s; two is the least worth having.
  unsigned n = std::max(cores / 2, std::min(cores, 2u));
  // The lower bound covers a core count of 0. One core gives 1 thread, 2 to 5 cores give 2, 6 give
  // 3, and 8 or more give 4.
  return static_cast<int>(std::clamp(n, 1u, 4u));
}

}  // namespace engine

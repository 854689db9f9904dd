#include "game/settings/outside_pages.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/log/log.h"

namespace game {

namespace {

// Only a plain http or https address may replace one of ours; the device refuses anything else
// anyway, but a packager should hear about a typo at start-up, not when a player taps.
bool looksLikeWebAddress(const std::string& url) {
  return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

void take(const nlohmann::json& doc, const char* key, std::string& out,
          const std::filesystem::path& file, engine::Log& log) {
  auto it = doc.find(key);
  if (it == doc.end()) return;
  if (!it->is_string() || !looksLikeWebAddress(it->get<std::string>())) {
    log.errorf("{}: /{} is not an http or https address; keeping {}", file.string(), key, out);
    return;
  }
  out = it->get<std::string>();
}

}  // namespace

OutsidePages OutsidePages::load(const std::filesystem::path& file, engine::Log& log) {
  OutsidePages pages;
  std::ifstream in(file);
  if (!in) {
    log.infof("{}: not found; the game's own outside pages are used", file.string());
    return pages;
  }
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) {
    log.errorf("{}: not a JSON object; the game's own outside pages are used", file.string());
    return pages;
  }
  take(doc, "storePage", pages.storePage, file, log);
  take(doc, "privacyPolicy", pages.privacyPolicy, file, log);
  take(doc, "developerPage", pages.developerPage, file, log);
  return pages;
}

const OutsidePages& outsidePages(engine::World& world) {
  static const OutsidePages ours;
  const OutsidePages* pages = world.service<OutsidePages>();
  return pages ? *pages : ours;
}

}  // namespace game

// The three outside pages the game opens in the player's browser: the game's own store page
// (rate us), the privacy policy (the splash's consent panel and the menu's privacy panel) and the
// maker's page (more games). A packager changes them in assets/config/outside_pages.json; a
// missing file or key keeps the game's own address, a bad file keeps all three with an error
// line. The runtime loads them once and offers them as the World's service `OutsidePages`.
#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Log;
class World;
}  // namespace engine

namespace game {

struct OutsidePages {
  static constexpr const char* kFileName = "config/outside_pages.json";

  std::string storePage = "https://rigway.example/store/rigway";
  std::string privacyPolicy = "https://rigway.example/privacy";
  std::string developerPage = "https://rigway.example/store/developer/rigway-games";

  // Reads the packager's file; what it lacks, or cannot say, stays at the game's own address.
  static OutsidePages load(const std::filesystem::path& file, engine::Log& log);
};

// The World's pages, or the game's own addresses where the World has none (tests).
const OutsidePages& outsidePages(engine::World& world);

}  // namespace game

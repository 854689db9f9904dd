#include "engine/platform/sdl_video.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace engine {

namespace {
int users = 0;
bool controllers = false;

// The desktop matches the window to the game's desktop entry (org.rigway.Rigway.desktop, its
// StartupWMClass) by this class on X11 and app id on Wayland; SDL reads them from the
// environment. A value the player set wins.
void nameTheWindowsClass() {
  for (const char* name : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
    setenv(name, SdlVideo::kWindowClass, 0);
    SDL_SetHint(name, std::getenv(name));
  }
  SDL_SetHint(SDL_HINT_APP_NAME, "Rigway");
}

}  // namespace

bool SdlVideo::acquire(std::string& error) {
  if (users == 0) {
    // The game decides when the screen may sleep; SDL's default would keep it awake always.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    nameTheWindowsClass();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error = std::string("cannot start SDL video: ") + SDL_GetError();
      return false;
    }
    // Controllers are a bonus: the keyboard and mouse still drive when they are missing.
    controllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  }
  ++users;
  return true;
}

void SdlVideo::release() {
  if (users == 0) return;
  if (--users > 0) return;
  if (controllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  controllers = false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace engine

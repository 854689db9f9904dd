#include "engine/platform/sdl_video.h"

#include <SDL2/SDL.h>

namespace engine {

namespace {
int users = 0;
bool controllers = false;
}  // namespace

bool SdlVideo::acquire(std::string& error) {
  if (users == 0) {
    // The game decides when the screen may sleep; SDL's default would keep it awake always.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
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

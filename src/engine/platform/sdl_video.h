// Reference-counted start-up of SDL's video, events and controller subsystems, shared by the window
// and the event pump so whichever comes first brings SDL up and the last one out shuts it down.
#pragma once

#include <string>

namespace engine {

class SdlVideo {
 public:
  // The window's class on X11 and app id on Wayland: the name of the game's desktop entry.
  static constexpr const char* kWindowClass = "org.rigway.Rigway";

  static bool acquire(std::string& error);
  static void release();
};

}  // namespace engine

// Reference-counted start-up of SDL's video, events and controller subsystems, shared by the window
// and the event pump so whichever comes first brings SDL up and the last one out shuts it down.
#pragma once

#include <string>

namespace engine {

class SdlVideo {
 public:
  static bool acquire(std::string& error);
  static void release();
};

}  // namespace engine

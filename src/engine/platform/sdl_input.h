// Feeds SDL's events into engine::Input once a frame: keys by their physical place, the mouse as
// touch 0, fingers as touches 1 and up, and game controllers as their buttons and axes (what each
// does is the game's bindings' business). A rumble the game asked for shakes the controllers that
// have motors.
// F11 toggles fullscreen and a resized window updates the screen size the widgets map touches by.
// The window losing the focus, being minimised or hidden, and gaining the focus again or being
// restored, set Input's focus.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/math.h"
#include "engine/input/key.h"
#include "engine/input/pad.h"

union SDL_Event;

namespace engine {

class Input;
class Window;

class SdlInput {
 public:
  // Stick movement inside this fraction of its travel counts as centred.
  static constexpr float kStickDeadZone = 0.15f;

  // `window` may be null (tests); then touch positions use the screen size Input already has.
  SdlInput(Input& input, Window* window);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Starts the frame's input and drains SDL's queue into it. Call once before World::step.
  void pump();
  // One event, as pump() would treat it.
  void handle(const SDL_Event& event);
  // The window was closed or the desktop asked us to quit.
  bool quitRequested() const { return quit_; }
  // Since the last pump, the desktop showed the window afresh (exposed, resized, restored): the
  // picture in it must be drawn again even where nothing in the game changed.
  bool windowNeedsRedraw() const { return redraw_; }

  static std::optional<Key> keyFromScancode(int scancode);
  static std::optional<PadButton> padButtonFromSdl(int button);

 private:
  Vec2 screenSize() const;
  void handleKey(const SDL_Event& e, bool down);
  void handleMouse(const SDL_Event& e);
  void handleFinger(const SDL_Event& e);
  void handleController(const SDL_Event& e);
  void playRumble();
  void handleWindow(const SDL_Event& e);
  int touchIdFor(int64_t finger, bool create);
  void openController(int deviceIndex);
  void closeController(int32_t instanceId);

  Input& input_;
  Window* window_;
  bool quit_ = false;
  bool redraw_ = false;
  bool mouseDown_ = false;
  std::map<int64_t, int> fingers_;        // SDL finger id -> our touch id
  std::map<int32_t, void*> controllers_;  // joystick instance id -> SDL_GameController
};

}  // namespace engine

// A run in a window: the SDL window with its OpenGL renderer, SDL input and the audio device,
// around the same World that headless runs step. The window opens where the player left it, at
// its size and fullscreen or not (the desktop settings in the data folder), and interactive play
// keeps to the settings' frame rate.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/input/device_tilt.h"
#include "engine/platform/desktop_settings.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/sdl_audio_output.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/sdl_tilt.h"
#include "engine/platform/window.h"
#include "engine/platform/window_keeper.h"
#include "engine/render/gl_renderer.h"
#include "game/game_runtime.h"

class WindowedSession {
 public:
  // Reads the desktop settings from `settingsFile`, opens the window and its renderer; null with
  // `error` when no window can be made.
  static std::unique_ptr<WindowedSession> open(engine::Log& log,
                                               const std::filesystem::path& settingsFile,
                                               std::string& error);

  // Hands the renderer to the runtime (before its init); the session keeps using it.
  std::unique_ptr<engine::Renderer> takeRenderer();
  // After the runtime's init: input from SDL and sound to the audio device.
  void attach(game::GameRuntime& runtime);
  // Before the runtime goes: stops the audio thread and lets go of the runtime's input.
  void detach();

  // Interactive play until the player quits. F12 writes a screenshot into `shotDir`.
  int play(game::GameRuntime& runtime, const std::filesystem::path& shotDir);

  // For scripted runs in the window.
  void keepAlive();
  void present();
  bool screenshot(const std::string& file, std::string& error);
  bool closed() const { return closed_; }

 private:
  explicit WindowedSession(engine::Log& log) : log_(log) {}
  void prepareFrame(game::GameRuntime& runtime);
  void takeScreenshot(game::GameRuntime& runtime, const std::filesystem::path& shotDir);
  // After each frame: sleeps what is left of the frame's share of the second.
  void pace(double swapSeconds);
  // Keeps the settings' window placement, and the frame rate of the display it is on, current.
  void notePlacement(double now);

  engine::Log& log_;
  engine::DesktopSettings settings_;
  std::unique_ptr<engine::WindowKeeper> keeper_;
  engine::FramePacer pacer_;
  int refreshRate_ = 0;
  int renderThreads_ = 0;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::GlRenderer> ownedRenderer_;
  engine::GlRenderer* renderer_ = nullptr;
  std::unique_ptr<engine::SdlInput> input_;
  std::unique_ptr<engine::SdlAudioOutput> audio_;
  std::unique_ptr<engine::SdlTilt> tilt_;
  engine::DeviceTilt* deviceTilt_ = nullptr;
  bool closed_ = false;
};

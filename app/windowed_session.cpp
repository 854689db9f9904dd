#include "windowed_session.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/input/input.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point t) {
  return std::chrono::duration<double>(t.time_since_epoch()).count();
}

// A minimised window shows nothing; a few frames a second keep the game's clocks honest.
constexpr double kMinimisedFrameSeconds = 0.1;

// Mesa's software renderer starts a drawing thread per core, and as many again for compute, and
// wakes every one of them each frame. A few are all a 1280 x 720 frame needs. Hardware drivers
// ignore the variable; a value the player set wins.
int chooseSoftwareRenderThreads(int chosen) {
  if (const char* set = std::getenv("LP_NUM_THREADS")) return std::atoi(set);
  int n =
      chosen > 0 ? chosen : engine::softwareRenderThreadsFor(std::thread::hardware_concurrency());
  setenv("LP_NUM_THREADS", std::to_string(n).c_str(), 1);
  return n;
}

engine::WindowOptions windowOptions(const engine::DesktopSettings& s) {
  engine::WindowOptions o;
  o.width = s.window.width;
  o.height = s.window.height;
  o.x = s.window.x;
  o.y = s.window.y;
  o.fullscreen = s.window.fullscreen;
  o.maximized = s.window.maximized;
  o.vsync = s.vsync;
  return o;
}

}  // namespace

std::unique_ptr<WindowedSession> WindowedSession::open(engine::Log& log,
                                                       const std::filesystem::path& settingsFile,
                                                       std::string& error) {
  std::unique_ptr<WindowedSession> session(new WindowedSession(log));
  session->settings_ = engine::DesktopSettings::load(settingsFile, log);
  session->renderThreads_ = chooseSoftwareRenderThreads(session->settings_.softwareRenderThreads);
  session->window_ = engine::Window::open(windowOptions(session->settings_), error);
  if (!session->window_) return nullptr;
  session->ownedRenderer_ = engine::GlRenderer::create(log, error);
  if (!session->ownedRenderer_) return nullptr;
  session->renderer_ = session->ownedRenderer_.get();
  session->keeper_ = std::make_unique<engine::WindowKeeper>(*session->window_, session->settings_,
                                                            settingsFile, log);
  session->refreshRate_ = session->window_->refreshRate();
  session->pacer_.setRate(session->settings_.targetFrameRate(session->refreshRate_));
  return session;
}

std::unique_ptr<engine::Renderer> WindowedSession::takeRenderer() {
  return std::move(ownedRenderer_);
}

void WindowedSession::attach(game::GameRuntime& runtime) {
  input_ = std::make_unique<engine::SdlInput>(runtime.input(), window_.get());
  audio_ = std::make_unique<engine::SdlAudioOutput>(runtime.audio(), runtime.log());
  engine::Vec2 size = window_->size();
  runtime.input().setScreenSize(size);
  tilt_ = std::make_unique<engine::SdlTilt>();
  if (tilt_->hasAccelerometer()) runtime.log().info("tilt steering reads the accelerometer");
  // Said once the log file is open, so a player's report carries it.
  runtime.log().infof(
      "window: {} x {}{}, vsync {}, at most {} frames a second, software renderer threads {}",
      size.x, size.y, window_->fullscreen() ? " fullscreen" : "", window_->vsync() ? "on" : "off",
      settings_.targetFrameRate(refreshRate_), renderThreads_);
}

void WindowedSession::detach() {
  audio_.reset();
  input_.reset();
  tilt_.reset();
  deviceTilt_ = nullptr;
}

void WindowedSession::prepareFrame(game::GameRuntime& runtime) {
  engine::Vec2 drawable = window_->drawableSize();
  renderer_->setDrawableSize(static_cast<int>(drawable.x), static_cast<int>(drawable.y));
  // A level asks the screen to stay on for as long as it runs.
  window_->setKeepScreenOn(runtime.device().sleepTimeout() == engine::Device::kNeverSleep);
  // Only interactive play leans by the mouse: a scripted run must not depend on where the
  // pointer happens to rest.
  if (!deviceTilt_) {
    deviceTilt_ = runtime.world().service<engine::DeviceTilt>();
    if (!deviceTilt_)
      deviceTilt_ = &runtime.world().addService(std::make_unique<engine::DeviceTilt>());
  }
  tilt_->update(*deviceTilt_, *window_);
}

int WindowedSession::play(game::GameRuntime& runtime, const std::filesystem::path& shotDir) {
  auto last = Clock::now();
  while (true) {
    input_->pump();
    if (input_->quitRequested() || runtime.device().quitRequested()) break;
    if (input_->windowNeedsRedraw()) renderer_->invalidate();
    prepareFrame(runtime);
    auto now = Clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    runtime.step(dt);
    if (runtime.input().keyDown(engine::Key::F12)) takeScreenshot(runtime, shotDir);
    // A frame that showed nothing new was not drawn; the window keeps the picture it has.
    auto swapStart = Clock::now();
    if (renderer_->presented()) window_->swap();
    auto swapEnd = Clock::now();
    notePlacement(seconds(swapEnd));
    pace(std::chrono::duration<double>(swapEnd - swapStart).count());
  }
  keeper_->flush();
  return 0;
}

void WindowedSession::takeScreenshot(game::GameRuntime& runtime,
                                     const std::filesystem::path& shotDir) {
  std::time_t t = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&t));
  std::error_code ec;
  std::filesystem::create_directories(shotDir, ec);
  auto file = shotDir / (std::string("rigway-") + stamp + ".png");
  std::string error;
  if (renderer_->screenshot(file, error))
    runtime.log().info("screenshot written to " + file.string());
  else
    runtime.log().error("screenshot failed: " + error);
}

void WindowedSession::pace(double swapSeconds) {
  double sleep = window_->minimized() ? kMinimisedFrameSeconds
                                      : pacer_.afterFrame(seconds(Clock::now()), swapSeconds);
  if (sleep > 0) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
}

void WindowedSession::notePlacement(double now) {
  // A move to another display may change the rate it refreshes at.
  if (!keeper_->note(now)) return;
  if (int rate = window_->refreshRate(); rate != refreshRate_) {
    refreshRate_ = rate;
    pacer_.setRate(settings_.targetFrameRate(rate));
  }
}

void WindowedSession::keepAlive() {
  // A scripted run feeds its own input; the window's events only matter for closing it.
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) closed_ = true;
    if (e.type == SDL_WINDOWEVENT) renderer_->invalidate();
  }
  engine::Vec2 drawable = window_->drawableSize();
  renderer_->setDrawableSize(static_cast<int>(drawable.x), static_cast<int>(drawable.y));
}

void WindowedSession::present() {
  if (renderer_->presented()) window_->swap();
}

bool WindowedSession::screenshot(const std::string& file, std::string& error) {
  return renderer_->screenshot(file, error);
}

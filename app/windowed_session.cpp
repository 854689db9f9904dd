#include "windowed_session.h"

#include <SDL.h>

#include <chrono>
#include <ctime>

#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/input/input.h"

std::unique_ptr<WindowedSession> WindowedSession::open(engine::Log& log, std::string& error) {
  std::unique_ptr<WindowedSession> session(new WindowedSession());
  session->window_ = engine::Window::open(engine::WindowOptions{}, error);
  if (!session->window_) return nullptr;
  session->ownedRenderer_ = engine::GlRenderer::create(log, error);
  if (!session->ownedRenderer_) return nullptr;
  session->renderer_ = session->ownedRenderer_.get();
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
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  while (true) {
    input_->pump();
    if (input_->quitRequested() || runtime.device().quitRequested()) break;
    prepareFrame(runtime);
    auto now = clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    runtime.world().step(dt);
    if (runtime.input().keyDown(engine::Key::F12)) {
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
    window_->swap();
  }
  return 0;
}

void WindowedSession::keepAlive() {
  // A scripted run feeds its own input; the window's events only matter for closing it.
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (e.type == SDL_QUIT) closed_ = true;
  engine::Vec2 drawable = window_->drawableSize();
  renderer_->setDrawableSize(static_cast<int>(drawable.x), static_cast<int>(drawable.y));
}

void WindowedSession::present() {
  window_->swap();
}

bool WindowedSession::screenshot(const std::string& file, std::string& error) {
  return renderer_->screenshot(file, error);
}

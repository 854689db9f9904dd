// The renderer of headless runs: counts frames and draws nothing.
#pragma once

#include <cstdint>

#include "engine/render/renderer.h"

namespace engine {

class NullRenderer : public Renderer {
 public:
  void beginFrame() override {}
  void drawScene(World&) override {}
  void drawUi(World&) override {}
  void endFrame() override { ++frames_; }
  bool screenshot(const std::filesystem::path& file, std::string& error) override;

  uint64_t frames() const { return frames_; }

 private:
  uint64_t frames_ = 0;
};

}  // namespace engine

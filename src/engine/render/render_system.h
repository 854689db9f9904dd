// Puts a renderer into the frame: at step 7 of the frame (docs/ARCHITECTURE.md) the world draws the
// level, then the widgets. Added as a World service; whoever owns the window presents the picture
// after the step.
#pragma once

#include <memory>

#include "engine/core/system.h"
#include "engine/render/renderer.h"

namespace engine {

class RenderSystem : public System {
 public:
  explicit RenderSystem(std::unique_ptr<Renderer> renderer) : renderer_(std::move(renderer)) {}

  Renderer& renderer() { return *renderer_; }
  void onRender(World& world) override;

 private:
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine

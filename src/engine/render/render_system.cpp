/*
 * Draws the level, then the widgets over it, between beginFrame and endFrame.
 */
#include "engine/render/render_system.h"

namespace engine {

void RenderSystem::onRender(World& world) {
  renderer_->beginFrame();
  renderer_->drawScene(world);
  renderer_->drawUi(world);
  renderer_->endFrame();
}

}  // namespace engine

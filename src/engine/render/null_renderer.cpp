/*
 * Refuses every screenshot with a reason in `error` and touches no file.
 */
#include "engine/render/null_renderer.h"

namespace engine {

bool NullRenderer::screenshot(const std::filesystem::path& file, std::string& error) {
  error = "cannot save " + file.string() + ": a headless run draws no picture";
  return false;
}

}  // namespace engine

// The renderer's CPU side, as a frame pays it: picking rays for touches, laying out HUD text and
// (once, at start-up) generating the unit shapes.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/font_atlas.h"
#include "engine/render/mesh_data.h"

namespace {

// The camera is pitched and turned so that the ray has to go through a real rotation.
void BM_ScreenPointToRay(benchmark::State& state) {
  engine::Log log;
  log.setStderr(false);
  engine::World world(log);
  world.newEmptyScene();
  auto& o = world.createObject("Camera");
  o.transform().setEulerAngles({20, 45, 0});
  auto& cam = o.addComponent<engine::Camera>();
  float x = 0;
  for (auto _ : state) {
    // Runs 0, 7, 14 up to 1925, then back to 0, so neighbouring passes ask for different points.
    x = x > 1920 ? 0 : x + 7;
    benchmark::DoNotOptimize(cam.screenPointToRay({x, 540}, {1920, 1080}));
  }
}
BENCHMARK(BM_ScreenPointToRay);

// The library may call this function several times while it settles on an iteration count; the
// statics load the font once for all of those calls.
void BM_TextLayout(benchmark::State& state) {
  static engine::FontAtlas font;
  static bool loaded = [] {
    std::string error;
    return font.load(engine::FontAtlas::kDefaultFont, error);
  }();
  if (!loaded) {
    state.SkipWithError("DejaVu Sans is not installed");
    return;
  }
  const std::string label = "TIME 01:23.45  LEVEL 12  COINS 4096";
  for (auto _ : state) {
    int quads = 0;
    // Counting the quads gives the callback a result that DoNotOptimize can keep, so the layout
    // work isn't removed as unused.
    font.layout(label, 48, {0, 0}, [&](const engine::GlyphQuad&) { ++quads; });
    benchmark::DoNotOptimize(quads);
  }
}
BENCHMARK(BM_TextLayout);

void BM_SphereMesh(benchmark::State& state) {
  // Nothing else uses the mesh, so it too is handed to DoNotOptimize.
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::MeshData::sphere());
}
BENCHMARK(BM_SphereMesh);

}  // namespace

// Scene-facing checks of the render components: the names scene files use, and a bad shape name
// reported once rather than silently drawn as nothing.
#include <gtest/gtest.h>

#include "engine/core/field_value.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/mesh_renderer.h"

namespace {

// Checks what scene authors depend on: that type and field names resolve through the registry, and
// that a wrong shape name is logged. The first test only looks names up; the second runs a world
// for a few steps and counts log lines.
TEST(RenderTypesTest, SceneFilesReachEveryComponentAndField) {
  engine::TypeRegistry registry;
  engine::addLinkedTypes(registry);
  struct Case {
    const char* type;
    std::vector<const char*> fields;
  };
  for (const Case& c : std::vector<Case>{
           {"Camera", {"fieldOfView", "nearClip", "farClip", "clearColor"}},
           {"MeshRenderer", {"shape", "color", "emissive"}},
           {"Light", {"color", "intensity", "ambient"}},
           {"ChaseCamera", {"target", "followTag", "distance", "height", "smoothing"}}}) {
    const engine::TypeInfo* t = registry.find(c.type);
    // Stops here on a missing type, since t is used in the loop below.
    ASSERT_NE(t, nullptr) << c.type;
    for (const char* f : c.fields)
      EXPECT_NE(t->field(f), nullptr) << c.type << "." << f;
  }
}

TEST(MeshRendererTest, UnknownShapeIsReportedOnceWithTheObjectName) {
  engine::Log log;
  log.setStderr(false);
  engine::World world(log);
  world.newEmptyScene();
  auto& bad = world.createObject("Barrel");
  // Kept inactive until the shape is set, so the component is not active with another shape first.
  bad.setActive(false);
  auto& mr2 = bad.addComponent<engine::MeshRenderer>();
  mr2.shape = "barrel";
  bad.setActive(true);
  // Several steps, so that a report made on every step would be counted three times.
  for (int i = 0; i < 3; ++i)
    world.step(1.0 / 60);
  EXPECT_EQ(log.countContaining("unknown shape 'barrel'"), 1u);
  EXPECT_EQ(log.countContaining("'Barrel'"), 1u);
}

}  // namespace

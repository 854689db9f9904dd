// Scripted keys and touches arrive in the frames they belong to.
#include <gtest/gtest.h>

#include "script_fixture.h"

namespace script_test {
namespace {

using InputTest = ScriptTest;
using Frames = std::vector<std::string>;

// Both dereferences are unchecked, so call this only after a launch of scene 0, the one fixture
// scene with a "Watch" object; object() throws if the name is not found.
InputWatch& watch(ScriptTest& t) {
  return *t.object("Watch").getComponent<InputWatch>();
}

TEST_F(InputTest, KeyPressIsDownForOneFrameAndUpTheNext) {
  run("launch\nkey press Space\nframes 3\n");
  EXPECT_EQ(watch(*this).frames, (Frames{"down held", "up", "-"}));
}

TEST_F(InputTest, KeyDownIsHeldUntilKeyUp) {
  run("launch\nframes 1\nkey down Space\nframes 2\nkey up space\nframes 2\n");
  // Releasing with "space" after pressing "Space" also checks that key names ignore case.
  EXPECT_EQ(watch(*this).frames, (Frames{"-", "down held", "held", "up", "-"}));
}

TEST_F(InputTest, APressSpanningCommandsStillReleases) {
  run("launch\nkey press Space\nframes 1\nwait 0.01\n");
  EXPECT_EQ(watch(*this).frames, (Frames{"down held", "up"}));
}

// The move (80, 40) over four frames gives steps of (20, 10) after the "began" frame; "ended"
// repeats the last point in a frame of its own.
TEST_F(InputTest, DragMovesTouchZeroFromStartToEnd) {
  // Four frames of movement at 60 frames a second.
  run("launch\ndrag 0 10 80 50 0.0667\nframes 1\n");
  EXPECT_EQ(watch(*this).frames, (Frames{"began@0,10", "moved@20,20", "moved@40,30", "moved@60,40",
                                         "moved@80,50", "ended@80,50", "-"}));
}

}  // namespace
}  // namespace script_test

// The pieces a replay is written with: a frame's words read back to the same frame, bad words
// refused, widgets found again by their place, ghost tracks kept and read back, and the saved
// game switched over to a copy and back.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/store/memory_store.h"
#include "engine/store/store_switch.h"
#include "game/replay/ghost_track.h"
#include "game/replay/replay_paths.h"
#include "game/replay/replay_text.h"

namespace game_test {
namespace {

using engine::InputEvent;
using game::ReplayEvent;
using game::ReplayFrame;

// Sets only the input and leaves the kind at its default; sameFrame looks at the input fields only
// when the kind is Input.
ReplayEvent inputEvent(InputEvent e) {
  ReplayEvent r;
  r.input = e;
  return r;
}

ReplayEvent widgetEvent(ReplayEvent::Kind kind, std::string path, float value = 0) {
  ReplayEvent r;
  r.kind = kind;
  r.path = std::move(path);
  r.value = value;
  return r;
}

// Compares numbers with plain equality and no tolerance, because a replay must give back the very
// same values, not near ones.
bool sameFrame(const ReplayFrame& a, const ReplayFrame& b) {
  // Matching sizes and matching presence of truckAt are settled first: the loop below indexes b by
  // a's size, and the next check reads b.truckAt after testing only a's.
  if (a.dt != b.dt || a.held != b.held || a.controls != b.controls ||
      a.events.size() != b.events.size() || a.truckAt.has_value() != b.truckAt.has_value())
    return false;
  if (a.truckAt && !(a.truckAt->x == b.truckAt->x && a.truckAt->y == b.truckAt->y &&
                     a.truckAt->z == b.truckAt->z))
    return false;
  for (std::size_t i = 0; i < a.events.size(); ++i) {
    const ReplayEvent &x = a.events[i], &y = b.events[i];
    if (x.kind != y.kind || x.path != y.path || x.value != y.value) return false;
    // The input fields mean something only for Input events, so they are left out of the
    // comparison for clicks, slides and teleports.
    if (x.kind == ReplayEvent::Kind::Input &&
        (x.input.kind != y.input.kind || x.input.key != y.input.key ||
         x.input.button != y.input.button || x.input.axis != y.input.axis ||
         x.input.value != y.input.value))
      return false;
  }
  return true;
}

// Writes each frame to words and parses them again. Values such as 1/60 and -1/3 have no exact
// short decimal, so a writer that dropped digits would fail sameFrame.
TEST(ReplayText, AFrameReadsBackBitForBit) {
  std::vector<ReplayFrame> frames(4);
  frames[0].dt = 1.0 / 60;
  frames[1].dt = 0.0171234567890123;
  frames[1].held = true;
  frames[1].events = {inputEvent(InputEvent::keyEvent(engine::Key::Up, true)),
                      inputEvent(InputEvent::padEvent(engine::PadButton::Start, false)),
                      inputEvent(InputEvent::axisEvent(engine::PadAxis::LeftX, -0.123456789f))};
  frames[2].dt = 0.02;
  frames[2].controls = game::ReplayControls{0.1f, -1.0f / 3, 0, true};
  frames[2].truckAt = engine::Vec3{1e-7f, -0.17580599f, 181.26299f};
  frames[3].dt = 0.5;
  frames[3].events = {widgetEvent(ReplayEvent::Kind::Click, "s:HUD/Game%20over/Restart~2"),
                      widgetEvent(ReplayEvent::Kind::Slide, "p:Menu/Music", 0.3f)};
  ReplayEvent tp;
  tp.kind = ReplayEvent::Kind::Teleport;
  tp.position = {-16, 1, 17.5f};
  frames[3].events.push_back(tp);
  for (const ReplayFrame& f : frames) {
    // Two leading words stand where a script line has its command, so parsing starts at index 2.
    // The word there is the frame's time, which is why words[2] names the frame when a check
    // fails.
    std::vector<std::string> words = {"replay", "f"};
    for (auto& w : game::frameWords(f, 3))
      words.push_back(w);
    ReplayFrame back;
    // Starts at 0 so that the 3 handed to frameWords can only come back through the parsed text.
    long repeat = 0;
    ASSERT_EQ(game::parseFrameWords(words, 2, back, repeat), "");
    EXPECT_EQ(repeat, 3);
    EXPECT_TRUE(sameFrame(f, back)) << words[2];
  }
}

// Except for the first two cases, which spoil the time itself, each case puts a valid time before
// one bad item, so the error has to come from that item.
TEST(ReplayText, MalformedItemsAreRefused) {
  struct Case {
    std::vector<std::string> words;
    // A fragment the error must contain, not the whole message.
    const char* says;
  } cases[] = {
      {{"x"}, "frame's time"},
      {{"-1"}, "frame's time"},
      {{"0.1", "k+Nope"}, "unknown key"},
      {{"0.1", "p+Z"}, "unknown controller button"},
      {{"0.1", "a:LeftX"}, "a:AXIS:VALUE"},
      {{"0.1", "c:1:0:0"}, "c:THROTTLE"},
      {{"0.1", "slide:x:s:A"}, "slide:VALUE:PATH"},
      {{"0.1", "tp:1:2"}, "tp:X:Y:Z"},
      {{"0.1", "*0"}, "*COUNT"},
      {{"0.1", "jump"}, "not a replay item"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words = {"replay", "f"};
    words.insert(words.end(), c.words.begin(), c.words.end());
    ReplayFrame f;
    long repeat;
    std::string error = game::parseFrameWords(words, 2, f, repeat);
    // A line that was wrongly accepted fails here too: its error is empty, so the fragment is not
    // found in it.
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

// Goes from object to path and back. Siblings that share a name are told apart by a zero-based
// suffix: the second panel gets ~1 and the first needs none. Slashes, spaces and colons within a
// name are percent-escaped so they can't be taken for path syntax.
TEST(ReplayPaths, FindTheSameObjectAgainAmongNamesakes) {
  engine::Log log;
  log.setStderr(false);
  engine::World world(log);
  world.newEmptyScene();
  auto& canvas = world.createObject("HUD");
  auto& first = world.createObject("Panel/with odd:name", &canvas);
  auto& second = world.createObject("Panel/with odd:name", &canvas);
  auto& button = world.createObject("Restart", &second);
  auto& kept = world.createObject("Caption");
  // Moves the caption out of the current scene into the persistent one, so its path starts with p:
  // where the others start with s:.
  world.dontDestroyOnLoad(kept);
  for (engine::GameObject* o : {&first, &second, &button, &kept}) {
    std::string path = game::objectPath(*o);
    EXPECT_EQ(game::objectAtPath(world, path), o) << path;
  }
  EXPECT_EQ(game::objectPath(button), "s:HUD/Panel%2Fwith%20odd%3Aname~1/Restart");
  EXPECT_EQ(game::objectPath(kept), "p:Caption");
  // In turn: a child that isn't there, an unknown scene prefix, an escape cut short, and a fourth
  // HUD when there is only one. Each must give null rather than a near match.
  for (const char* missing : {"s:HUD/Nothing", "x:HUD", "s:HUD/Panel%2", "s:HUD~3"})
    EXPECT_EQ(game::objectAtPath(world, missing), nullptr) << missing;
}

// Feeds 61 poses at 60 a second, with x equal to the step number. A pose is kept every tenth of a
// second, so steps 0, 6, 12 up to 60 remain: 11 poses, since both ends of the second count. Time
// 0.55 lies between the poses at 0.5 (x 30) and 0.6 (x 36), which gives 33.
TEST(GhostTrack, KeepsTenPosesASecondAndReadsThemBack) {
  game::GhostTrack track;
  track.car = 1;
  track.finishTime = 12.5;
  track.levelPrint = "00ff00ff00ff00ff";
  for (int i = 0; i <= 60; ++i)
    track.add(i / 60.0, {static_cast<float>(i), 0, 0}, engine::Quat::identity());
  EXPECT_EQ(track.poses().size(), 11u);
  EXPECT_NEAR(track.at(0.55).position.x, 33, 1e-3);  // half-way between 30 and 36
  EXPECT_NEAR(track.at(5).position.x, 60, 1e-3);     // past the end: the last pose

  auto dir = std::filesystem::temp_directory_path() / "rigway-ghost-test";
  // Clears what an earlier run may have left. The directory is then absent, so save has to create
  // it, and the bad file written further down relies on it being there.
  std::filesystem::remove_all(dir);
  std::string error;
  ASSERT_TRUE(track.save(dir / "Mode1-01.ghost", error)) << error;
  game::GhostTrack back;
  ASSERT_TRUE(back.load(dir / "Mode1-01.ghost", error)) << error;
  EXPECT_EQ(back.car, 1);
  EXPECT_EQ(back.levelPrint, track.levelPrint);
  EXPECT_EQ(back.poses().size(), track.poses().size());
  EXPECT_FLOAT_EQ(back.at(0.55).position.x, track.at(0.55).position.x);

  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // load opens the file. The last pose goes back to 0.0 after 0.1, which is the fault load must
  // report.
  std::ofstream(dir / "bad.ghost")
      << "rigway-ghost 1\n0 1 abc\n0.1 1 2 3 0 0 0 1\n0.0 1 2 3 0 0 0 1\n";
  EXPECT_FALSE(back.load(dir / "bad.ghost", error));
  EXPECT_NE(error.find("time order"), std::string::npos) << error;
  EXPECT_EQ(back.car, 1) << "a bad file leaves what was read before";
  std::filesystem::remove_all(dir);
}

// While diverted, reads and writes go to the copy: coins goes from 500 to 1000, then 1500, and
// restore brings back 500. The write of 1500 must not reach the real store.
TEST(StoreSwitch, ACopyForAWhileThenTheRealStoreUntouched) {
  auto real = std::make_unique<engine::MemoryStore>();
  real->setInt("coins", 500);
  engine::StoreSwitch store(std::move(real));
  // Values are given as text with their type, and the typed getters must read them back as
  // numbers. GameMode exists only in the copy, so its absence after restore shows that nothing
  // leaked.
  store.divert({{"coins", engine::StoredType::Int, "1000"},
                {"MusicVolume", engine::StoredType::Float, "0.3"},
                {"GameMode", engine::StoredType::String, "Mode2"}});
  EXPECT_EQ(store.getInt("coins"), 1000);
  EXPECT_FLOAT_EQ(store.getFloat("MusicVolume"), 0.3f);
  store.setInt("coins", 1500);
  store.restore();
  EXPECT_EQ(store.getInt("coins"), 500);
  EXPECT_FALSE(store.hasKey("GameMode"));
}

}  // namespace
}  // namespace game_test

// Reading scenario files: words, quotes, comments, and bad lines refused with their line number.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/script/scenario_script.h"

namespace {

using Words = std::vector<std::string>;

struct SplitCase {
  const char* line;
  Words words;
};

class SplitLine : public ::testing::TestWithParam<SplitCase> {};

// The error text is streamed into the assertion, so a line that is wrongly refused shows its
// reason.
TEST_P(SplitLine, GivesTheWords) {
  Words words;
  std::string error;
  ASSERT_TRUE(engine::ScenarioScript::splitLine(GetParam().line, words, error)) << error;
  EXPECT_EQ(words, GetParam().words);
}

// A hash begins a comment when it opens the line or has a blank after it. In "#Panel" it follows
// other words and touches a name, so it stays part of the word, and inside quotes it is plain
// text. Quotes keep blanks together and can give an empty word, which is how a scenario expects an
// empty label; within them a backslash escapes a quote or another backslash. A line with nothing
// but a comment gives no words and is still a success.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitLine,
    ::testing::Values(
        SplitCase{"wait 1.5", {"wait", "1.5"}}, SplitCase{"  \tframes   3  ", {"frames", "3"}},
        SplitCase{R"(expect text UIController.timerText "1 50")",
                  {"expect", "text", "UIController.timerText", "1 50"}},
        SplitCase{R"(expect text A.b "")", {"expect", "text", "A.b", ""}},
        SplitCase{R"(expect log "say \"hi\" \\ ok")", {"expect", "log", R"(say "hi" \ ok)"}},
        SplitCase{R"(expect log "a#b")", {"expect", "log", "a#b"}}, SplitCase{"# a comment", {}},
        SplitCase{"#comment without a blank", {}},
        SplitCase{"wait 2 # settle first", {"wait", "2"}},
        SplitCase{"expect visible #Panel true", {"expect", "visible", "#Panel", "true"}},
        SplitCase{"", {}}));

TEST(ScenarioScript, KeepsCommandsWithTheirLineNumbers) {
  engine::ScenarioScript script;
  std::string error;
  ASSERT_TRUE(engine::ScenarioScript::parse("# start\nlaunch\n\n  wait 1\r\nquit\n", "a.scn",
                                            script, error))
      << error;
  ASSERT_EQ(script.commands().size(), 3u);
  EXPECT_EQ(script.commands()[0].line, 2);
  EXPECT_EQ(script.commands()[1].line, 4);
  EXPECT_EQ(script.commands()[1].words, (Words{"wait", "1"}));
  EXPECT_EQ(script.commands()[2].line, 5);
  EXPECT_EQ(script.fileName(), "a.scn");
}

struct BadCase {
  const char* line;
  const char* problem;  // a part of the message
};

class BadLine : public ::testing::TestWithParam<BadCase> {};

// The line under test is always the third, after a good command and a comment, which also checks
// that comment lines are counted.
TEST_P(BadLine, IsRefusedNamingFileAndLine) {
  engine::ScenarioScript script;
  std::string error;
  std::string text = std::string("launch\n# fine so far\n") + GetParam().line + "\nquit\n";
  ASSERT_FALSE(engine::ScenarioScript::parse(text, "bad.scn", script, error));
  // Searching backwards from position 0 can match only at the start, so the message has to begin
  // with the file and line.
  EXPECT_EQ(error.rfind("bad.scn:3: ", 0), 0u) << error;
  EXPECT_NE(error.find(GetParam().problem), std::string::npos) << error;
}

// Each case breaks one rule that can be checked from the text alone: word counts, number formats,
// fixed choices, key names and the shape of a reference. A waitfor has its inner expectation
// checked too, so "scene one" is refused before anything runs. Number limits for wait, drag,
// slide, drive and teleport are applied here, while the value of a set is judged against its field
// at run time, as the runner's tests show.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadLine,
    ::testing::Values(BadCase{"jump 3", "unknown command: jump"},
                      BadCase{R"(expect text A.b "open)", "quote is not closed"},
                      BadCase{"wait", "wait takes 1 argument"},
                      BadCase{"wait soon", "must be a number: soon"},
                      BadCase{"frames 2.5", "must be an integer"},
                      BadCase{"launch first", "must be an integer"},
                      BadCase{"network maybe", "expected on|off"},
                      BadCase{"pref set Coins long 3", "expected int|float|string"},
                      BadCase{"pref set Coins int three", "must be an integer"},
                      BadCase{"key press Banana", "unknown key: Banana"},
                      BadCase{"key tap Space", "expected press|down|up"},
                      BadCase{"tap Play", "expected Type.Operation"},
                      BadCase{"drag 1 2 3 4", "drag takes 5 arguments"},
                      BadCase{"drive fast 0", "must be a number"},
                      BadCase{"teleport truck to 1 2 3", "expected teleport player to"},
                      BadCase{"teleport player to 1 2", "expected teleport player to"},
                      BadCase{"expect colour A.b red", "unknown expectation: colour"},
                      BadCase{"expect active A.b yes", "expected true or false"},
                      BadCase{"expect value timer 3", "not a reference"},
                      BadCase{"expect value A.b[x] 3", "not a reference"},
                      BadCase{"expect position A.b 1", "expect position REF"},
                      BadCase{"expect logcount \"x\" many", "must be an integer"},
                      BadCase{"waitfor 5", "expected waitfor SECONDS EXPECTATION"},
                      BadCase{"waitfor 5 expect scene one", "must be an integer"},
                      BadCase{"dump everything", "expected prefs|tree|log"},
                      BadCase{"quit now", "quit takes 0 arguments"},
                      // Numbers that would run for ever, backwards, or store an infinity.
                      BadCase{"frames -5", "the frame count must be between 0 and 1000000: -5"},
                      BadCase{"frames 2000000", "between 0 and 1000000"},
                      BadCase{"wait 1e9", "the time must be between 0 and 3600 seconds: 1e9"},
                      BadCase{"wait -0.5", "between 0 and 3600 seconds"},
                      BadCase{"waitfor 1e9 scene 1", "between 0 and 3600 seconds"},
                      BadCase{"drag 0 0 10 10 1e9", "between 0 and 3600 seconds"},
                      BadCase{"pref set Speed float 1e39", "beyond the range of a float: 1e39"},
                      BadCase{"pref set Speed float -3.5e38", "beyond the range of a float"},
                      BadCase{"slide A.b 1e39", "beyond the range of a float"},
                      BadCase{"drive 1e39 0", "beyond the range of a float"},
                      BadCase{"teleport player to 0 1e39 0", "beyond the range of a float"}));

TEST(ScenarioScript, BadBytesOfALineAreShownEscaped) {
  engine::ScenarioScript script;
  std::string error;
  // The explicit length of 23 is needed because the text holds a zero byte; built from the bare
  // literal, the string would end after "launch" and its newline. Changing the text means counting
  // again: 7 bytes for the first line, 6 for the odd word and 10 for the rest.
  const std::string text = std::string("launch\n\0\xff\x1b[2J frames 1\n", 23);
  ASSERT_FALSE(engine::ScenarioScript::parse(text, "bad.scn", script, error));
  // The escape byte followed by [2J clears many terminals, so the message has to spell such bytes
  // out. Only the first word of the line is shown, not the good words after it.
  EXPECT_EQ(error, "bad.scn:2: unknown command: \\x00\\xff\\x1b[2J");
}

// Parsing looks at shape alone, so names such as UIController need not exist in any scene. The
// list covers the optional parts as well: waitfor with and without the word expect, a brake for
// drive, a tolerance after a value, and positions of two or three numbers. A new command or
// variant should get a line here.
TEST(ScenarioScript, AcceptsEveryCommandShape) {
  const char* text = R"(pref set "Best Time" float 12.5
pref set Name string "Big Rig"
network off
config ads.fillRate 1
launch 0
load 1
wait 0.5
frames 10
waitfor 3 expect scene 1
waitfor 3 visible #Panel true
tap UIController.Play
tap LevelMenu.Select 3
call GameManager.positionset
slide Settings.volume 0.5
set Probe.label "a b"
key press Space
key down LeftShift
key up Shift
drag 10 20 300 20 0.5
drive 1 -0.5
drive 0 0 1
teleport player to tag Finish
teleport player to type Checkpoint
teleport player to #Start
teleport player to 0 1 -20.5
expect scene 0
expect pref Coins 3
expect pref Coins missing
expect active #Panel false
expect visible UIController.Gameover true
expect text UIController.timerText "150"
expect value Probe.laps[2] 4 0.5
expect value #Slider true
expect position #Truck 1 2
expect position #Truck 1 2 3 0.1
expect timescale 0
expect volume 1
expect log "loaded"
expect nolog "error"
expect logcount "tick" 3
expect adcalls "RequestBanner ShowInterstitial"
adcalls clear
dump prefs
dump tree
dump log
screenshot shot.png
quit
)";
  engine::ScenarioScript script;
  std::string error;
  // On failure the error names the line within the text that was refused, counted from 1 at the
  // pref line.
  EXPECT_TRUE(engine::ScenarioScript::parse(text, "all.scn", script, error)) << error;
}

// The message has to contain the path, since a file that cannot be read has no line to point at.
TEST(ScenarioScript, AMissingFileIsAnError) {
  engine::ScenarioScript script;
  std::string error;
  EXPECT_FALSE(engine::ScenarioScript::parseFile("/nonexistent/none.scn", script, error));
  EXPECT_NE(error.find("/nonexistent/none.scn"), std::string::npos);
}

// On some platforms a stream opens a folder without complaint and reads nothing. An empty scenario
// has no failed expectations, so without its own check a mistyped path could count as a pass.
TEST(ScenarioScript, AFolderIsNoScenarioThatPasses) {
  engine::ScenarioScript script;
  std::string error;
  const auto folder = std::filesystem::temp_directory_path();
  EXPECT_FALSE(engine::ScenarioScript::parseFile(folder, script, error));
  EXPECT_EQ(error, folder.string() + ":0: a folder, not a scenario file");
}

}  // namespace

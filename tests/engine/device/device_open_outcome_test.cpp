// What becomes of a page the player asked for once xdg-open has it: a missing xdg-open, or one
// that finds no browser, gives an error line and a notice on screen, and nothing ever waits.
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/log/log.h"
#include "engine/store/temp_dir.h"
#include "engine/ui/ui_system.h"

namespace {

using engine::Device;
using Argv = std::vector<std::string>;

class OpenOutcome : public ::testing::Test {
 protected:
  OpenOutcome() {
    log.setStderr(false);
    ui = &world.addService(std::make_unique<engine::UiSystem>());
    world.newEmptyScene();
  }
  // A device whose children are pretend ones: SPAWNED is what starting gives, and each child's
  // exit code appears in `ended` when the test says it has ended.
  Device& device(long spawned) {
    auto spawn = [spawned](const Argv&) { return spawned; };
    auto wait = [this](long child) -> std::optional<int> {
      auto it = ended.find(child);
      if (it == ended.end()) return std::nullopt;
      return it->second;
    };
    return world.addService(std::make_unique<Device>(log, spawn, wait));
  }
  const std::string* notice() { return ui->notices().showing(world.clock().unscaledTime); }
  void frames(int n) {
    for (int i = 0; i < n; ++i)
      world.step(0.1);
  }

  engine::Log log;
  engine::World world{log};
  engine::UiSystem* ui = nullptr;
  std::map<long, int> ended;
};

TEST_F(OpenOutcome, AMissingXdgOpenIsNamedAndThePlayerTold) {
  Device& d = device(-ENOENT);
  EXPECT_FALSE(d.openUrl("https://example.com/privacy"));
  EXPECT_TRUE(log.contains("xdg-open is not installed (the xdg-utils package has it)"));
  frames(1);
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(*notice(), Device::kNoBrowserNotice);
}

TEST_F(OpenOutcome, AProgramThatCannotStartForAnotherReasonSaysWhy) {
  Device& d = device(-EACCES);
  EXPECT_FALSE(d.openUrl("https://example.com/help"));
  EXPECT_TRUE(log.contains("could not start xdg-open for \"https://example.com/help\""));
  frames(1);
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(*notice(), Device::kOpenFailedNotice);
}

struct ExitCase {
  const char* name;
  int exitCode;
  const char* logged;  // nullptr: no error line
  const char* notice;  // nullptr: no notice
};

class OpenExit : public OpenOutcome, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(OpenExit, TheExitOfXdgOpenDecidesTheLineAndTheNotice) {
  const ExitCase& c = GetParam();
  Device& d = device(77);
  ASSERT_TRUE(d.openUrl("https://example.com/store"));
  // While xdg-open runs, frames go on and nobody waits for it.
  frames(5);
  EXPECT_EQ(d.opensPending(), 1u);
  EXPECT_EQ(notice(), nullptr);
  ended[77] = c.exitCode;
  // Heard at one input step, shown by the widgets at the next one at the latest.
  frames(2);
  EXPECT_EQ(d.opensPending(), 0u);
  if (c.logged)
    EXPECT_TRUE(log.contains(c.logged)) << c.name;
  else
    EXPECT_FALSE(log.contains("could not open"));
  if (c.notice) {
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(*notice(), c.notice);
  } else {
    EXPECT_EQ(notice(), nullptr);
  }
}

const ExitCase kExits[] = {
    {"Opened", 0, nullptr, nullptr},
    {"NoBrowser", 3, "no web browser or other program for it is installed (xdg-open exit 3)",
     Device::kNoBrowserNotice},
    {"BrowserFailed", 4, "could not open \"https://example.com/store\": xdg-open exit 4",
     Device::kOpenFailedNotice},
};

INSTANTIATE_TEST_SUITE_P(Exits, OpenExit, ::testing::ValuesIn(kExits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpenOutcome, TheNoticeIsDrawnAboveEverythingAndGoesByRealTimeEvenWhilePaused) {
  Device& d = device(-ENOENT);
  d.openUrl("https://example.com/privacy");
  world.setTimeScale(0);
  frames(1);
  std::vector<engine::WidgetDraw> draws;
  ui->forEachWidget(world, [&](const engine::WidgetDraw& w) { draws.push_back(w); });
  ASSERT_FALSE(draws.empty());
  EXPECT_EQ(draws.back().kind, engine::WidgetKind::Text);
  EXPECT_EQ(draws.back().text, Device::kNoBrowserNotice);
  frames(static_cast<int>(engine::NoticeBoard::kShowSeconds * 10) + 1);
  EXPECT_EQ(notice(), nullptr);
}

// The real xdg-open path, with PATH pointing at a folder of our own: first without any xdg-open
// (a fresh machine), then with one that finds no browser, as xdg-utils' own does on a machine
// without any.
class RealOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    log.setStderr(false);
    if (const char* p = getenv("PATH")) savedPath = p;
    setenv("PATH", dir.path().c_str(), 1);
    ui = &world.addService(std::make_unique<engine::UiSystem>());
    device = &world.addService(std::make_unique<Device>(log));
    world.newEmptyScene();
  }
  void TearDown() override { setenv("PATH", savedPath.c_str(), 1); }
  void stepUntilSettled() {
    for (int i = 0; i < 1000 && device->opensPending() > 0; ++i) {
      world.step(0.01);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    world.step(0.01);
  }

  engine::test_support::TempDir dir;
  std::string savedPath;
  engine::Log log;
  engine::World world{log};
  engine::UiSystem* ui = nullptr;
  Device* device = nullptr;
};

TEST_F(RealOpen, OnAMachineWithoutXdgOpen) {
  EXPECT_FALSE(device->openUrl("https://example.com/privacy"));
  stepUntilSettled();
  EXPECT_TRUE(log.contains("xdg-open is not installed"));
  EXPECT_NE(ui->notices().showing(world.clock().unscaledTime), nullptr);
}

TEST_F(RealOpen, WithAnXdgOpenThatFindsNoBrowser) {
  std::ofstream(dir / "xdg-open")
      << "#!/bin/sh\necho \"no method available for opening '$1'\" >&2\n"
         "exit 3\n";
  chmod((dir / "xdg-open").c_str(), 0755);
  ASSERT_TRUE(device->openUrl("https://example.com/privacy"));
  stepUntilSettled();
  EXPECT_EQ(device->opensPending(), 0u);
  EXPECT_TRUE(log.contains("(xdg-open exit 3)"));
  const std::string* shown = ui->notices().showing(world.clock().unscaledTime);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(*shown, Device::kNoBrowserNotice);
}

}  // namespace

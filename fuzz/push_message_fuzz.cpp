// A push message comes from outside the game, and its "link" entry is an address the game opens.
// The target hands the game's push handler messages made from any bytes, through the stand-in
// backend, and holds it to what may be opened: only the first "link" entry, only when it is an
// http or https address, as the one argument of xdg-open, and nothing at all otherwise.
//
// An input is lines of text: "from=...", "title=...", "body=...", "channel=..." (which gives the
// notification its Android channel) and "data KEY=VALUE" for each data entry, in order. Any byte
// but the line break may stand in a value.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/log/log.h"
#include "fuzz_support.h"
#include "game/startup/push_message_handler.h"
#include "kits/backend/stand_in_backend.h"

namespace {

using Argv = std::vector<std::string>;

struct Bench {
  Bench() : world(log) {
    log.setStderr(false);
    freshDevice();
    backend = &static_cast<kits::StandInBackend&>(
        world.addService<kits::AppBackend>(std::make_unique<kits::StandInBackend>(world)));
    auto& object = world.newEmptyScene().createRoot("Services");
    object.addComponent<game::PushMessageHandler>().Connect();
  }

  // Records what would be started instead of starting it; each pretend browser has ended by the
  // time the device asks. A device of its own per input, so nothing piles up between inputs.
  void freshDevice() {
    started.clear();
    world.addService(std::make_unique<engine::Device>(
        log,
        [this](const Argv& argv) {
          started.push_back(argv);
          return static_cast<long>(started.size());
        },
        [](long) { return std::optional<int>(0); }));
  }

  engine::Log log;
  engine::World world;
  kits::StandInBackend* backend = nullptr;
  std::vector<Argv> started;
};

kits::PushMessage messageFrom(std::string_view text) {
  kits::PushMessage message;
  auto notification = [&]() -> kits::PushNotification& {
    if (!message.notification) message.notification.emplace();
    return *message.notification;
  };
  while (!text.empty()) {
    std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string_view name = line.substr(0, eq);
    std::string value(line.substr(eq + 1));
    if (name == "from") message.from = value;
    if (name == "title") notification().title = value;
    if (name == "body") notification().body = value;
    if (name == "channel") notification().android = kits::AndroidNotificationParams{value};
    if (name.rfind("data ", 0) == 0) message.data.emplace_back(std::string(name.substr(5)), value);
  }
  return message;
}

bool webAddress(const std::string& link) {
  std::string head = link.substr(0, 8);
  std::transform(head.begin(), head.end(), head.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

void checkWhatOpened(const kits::PushMessage& message, const std::vector<Argv>& started) {
  const std::string* link = nullptr;
  for (const auto& [key, value] : message.data)
    if (key == "link") {
      link = &value;
      break;
    }
  if (started.size() > 1) fuzz_support::broken("one message opened more than one address");
  if (started.empty()) return;
  const Argv& argv = started.front();
  if (!link) fuzz_support::broken("a message without a link opened something");
  if (argv.size() != 2 || argv[0] != "xdg-open")
    fuzz_support::broken("something other than xdg-open with one address was started");
  if (!webAddress(*link) || !webAddress(argv[1]))
    fuzz_support::broken("an address that is not http or https was opened: " + argv[1]);
  for (unsigned char c : argv[1])
    if (c <= 0x20 || c == 0x7f) fuzz_support::broken("an address with a blank or control byte");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Bench bench;
  bench.freshDevice();
  kits::PushMessage message = messageFrom({reinterpret_cast<const char*>(data), size});
  bench.backend->deliver(message);
  bench.world.step(1.0 / 60);
  fuzz_support::say(bench.started.empty() ? "nothing opened" : "opened " + bench.started[0].back());
  checkWhatOpened(message, bench.started);
  bench.log.clearRing();
  return 0;
}

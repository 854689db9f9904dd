// The device's other duties: telling whether there is a network (or being told), keeping the
// screen sleep time-out, quitting, and starting a program with its arguments left whole.
#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/log/log.h"
#include "engine/store/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::Device;
using engine::Log;

// The tests ask a Device about the network, the sleep time-out and quitting, then start a real
// program through its static functions. The fixture's device gets a spawner that just returns
// 4242, so it starts no process. The test that needs time to pass puts its own device in a World
// and steps it, and the interface rules are checked from a table without touching the machine's
// interfaces.
class DeviceTest : public ::testing::Test {
 protected:
  DeviceTest() { log_.setStderr(false); }

  // Declared before device_, whose initializer uses it; members are built in this order and
  // destroyed in reverse.
  Log log_;
  Device device_{log_, [](const std::vector<std::string>&) { return 4242L; }};
};

TEST_F(DeviceTest, ForcedReachabilityWinsUntilCleared) {
  const bool detected = device_.networkReachable();
  // Forcing the opposite of the detected answer shows an effect whether or not the machine running
  // the test has a network.
  device_.forceNetwork(!detected);
  EXPECT_EQ(device_.networkReachable(), !detected);
  device_.forceNetwork(detected);
  EXPECT_EQ(device_.networkReachable(), detected);
  device_.forceNetwork(false);
  EXPECT_FALSE(device_.networkReachable());
  device_.forceNetwork(std::nullopt);
  EXPECT_EQ(device_.networkReachable(), detected);
}

TEST_F(DeviceTest, ADetectedAnswerIsKeptForASecondOfTheFrameClock) {
  engine::World world(log_);
  auto& device = world.addService(std::make_unique<Device>(log_));
  int asked = 0;
  bool up = true;
  device.setNetworkDetector([&] {
    ++asked;
    return up;
  });
  world.step(0.1);
  EXPECT_TRUE(device.networkReachable());
  EXPECT_TRUE(device.networkReachable());
  EXPECT_EQ(asked, 1) << "asked once however often the game wants to know";

  up = false;
  // Eight steps of 0.1 leave the answer 0.8 s old; the 0.25 step below makes it 1.05 s, past the
  // limit.
  for (int i = 0; i < 8; ++i)
    world.step(0.1);
  EXPECT_TRUE(device.networkReachable()) << "0.8 s on, the old answer stands";
  world.step(0.25);
  EXPECT_FALSE(device.networkReachable()) << "a second on, the machine is asked again";
  EXPECT_EQ(asked, 2);

  // Neither the forced answer nor clearing it calls the detector: the count goes from 2 to 3 only
  // after forgetSession.
  device.forceNetwork(true);
  EXPECT_TRUE(device.networkReachable());
  device.forceNetwork(std::nullopt);
  EXPECT_FALSE(device.networkReachable());
  up = true;
  device.forgetSession();
  EXPECT_TRUE(device.networkReachable()) << "a fresh start asks at once";
  EXPECT_EQ(asked, 3);
}

struct InterfaceCase {
  const char* name;
  unsigned int flags;
  int family;
  const char* address;  // in the family's text form, when it has one
  bool counts;
  bool hasAddress = true;  // false: getifaddrs gave the interface no address at all
};

// GoogleTest finds this overload by argument type and prints the row's name instead of its raw
// bytes.
void PrintTo(const InterfaceCase& c, std::ostream* out) {
  *out << c.name;
}

class InterfaceCounts : public ::testing::TestWithParam<InterfaceCase> {};

TEST_P(InterfaceCounts, OnlyAnUpLinkWithARoutableAddressIsANetwork) {
  const InterfaceCase& c = GetParam();
  // Large and aligned enough for either address family, and zeroed so that fields a row does not
  // set are defined.
  sockaddr_storage storage{};
  auto* address = reinterpret_cast<sockaddr*>(&storage);
  address->sa_family = static_cast<sa_family_t>(c.family);
  if (c.family == AF_INET && c.address) {
    auto* ip = reinterpret_cast<sockaddr_in*>(address);
    ASSERT_EQ(inet_pton(AF_INET, c.address, &ip->sin_addr), 1);
  }
  if (c.family == AF_INET6 && c.address) {
    auto* ip = reinterpret_cast<sockaddr_in6*>(address);
    ASSERT_EQ(inet_pton(AF_INET6, c.address, &ip->sin6_addr), 1);
  }
  EXPECT_EQ(Device::countsAsNetwork(c.flags, c.hasAddress ? address : nullptr), c.counts);
}

constexpr unsigned int kLinkUp = IFF_UP | IFF_RUNNING;

const InterfaceCase kInterfaces[] = {
    {"Ipv4", kLinkUp, AF_INET, "192.0.2.10", true},
    {"Ipv6", kLinkUp, AF_INET6, "2001:db8::7", true},
    {"Loopback", kLinkUp | IFF_LOOPBACK, AF_INET, "127.0.0.1", false},
    {"LoopbackIpv6", kLinkUp | IFF_LOOPBACK, AF_INET6, "::1", false},
    {"Down", IFF_RUNNING, AF_INET, "192.0.2.10", false},
    {"UpWithoutCarrier", IFF_UP, AF_INET, "192.0.2.10", false},
    {"LinkLocalIpv4", kLinkUp, AF_INET, "169.254.3.4", false},
    {"LinkLocalIpv6", kLinkUp, AF_INET6, "fe80::1", false},
    {"LinkLayerOnly", kLinkUp, AF_PACKET, nullptr, false},
    {"NoAddress", kLinkUp, AF_INET, nullptr, false, false},
};

INSTANTIATE_TEST_SUITE_P(Interfaces, InterfaceCounts, ::testing::ValuesIn(kInterfaces),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceTest, SleepTimeoutKeepsOnlyMeaningfulValues) {
  EXPECT_EQ(device_.sleepTimeout(), Device::kSystemSleep);
  device_.setSleepTimeout(Device::kNeverSleep);
  EXPECT_EQ(device_.sleepTimeout(), -1);
  device_.setSleepTimeout(90);
  EXPECT_EQ(device_.sleepTimeout(), 90);
  // Being negative is not what decides, since -1 was accepted above. Each refusal leaves 90 in
  // place and logs one line, hence the count of 3.
  for (int nonsense : {0, -3, -100}) {
    device_.setSleepTimeout(nonsense);
    EXPECT_EQ(device_.sleepTimeout(), 90) << nonsense;
  }
  EXPECT_EQ(log_.countContaining("no screen sleep time-out"), 3u);
  device_.setSleepTimeout(Device::kSystemSleep);
  EXPECT_EQ(device_.sleepTimeout(), Device::kSystemSleep);
}

TEST_F(DeviceTest, QuitIsRequestedOnce) {
  EXPECT_FALSE(device_.quitRequested());
  device_.requestQuit();
  device_.requestQuit();
  EXPECT_TRUE(device_.quitRequested());
  EXPECT_EQ(log_.countContaining("quit requested"), 1u);
}

TEST(DeviceSpawnProgram, StartsAProgramWithEachArgumentWhole) {
  engine::test_support::TempDir dir;
  // Through a shell this would make three files, or run a second command.
  const fs::path target = dir / "one file; touch second";
  long child = Device::spawnProgram({"touch", target.string()});
  ASSERT_GT(child, 0);
  std::optional<int> exitCode;
  // The loop ends when the optional holds a value, so exit code 0 stops it too. It gives up after
  // about ten seconds, and the empty optional then fails the comparison with 0.
  for (int i = 0; i < 1000 && !(exitCode = Device::pollProgram(child)); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(fs::exists(target));
  EXPECT_FALSE(fs::exists(dir / "one"));
  // A shell would have run "touch second" in the working directory, so a stray file would appear
  // here rather than in dir.
  EXPECT_FALSE(fs::exists(fs::current_path() / "second"));
}

TEST(DeviceSpawnProgram, FailsForAMissingProgramOrNoArguments) {
  // A failed start comes back as a negative errno value, which cannot be mistaken for a child's
  // positive id.
  EXPECT_EQ(Device::spawnProgram({"rigway-no-such-program"}), -ENOENT);
  EXPECT_LT(Device::spawnProgram({}), 0);
}

}  // namespace

// Opening an outside address: only http and https, with a host and nothing that could be read as
// a second argument or a second log line, handed to xdg-open as one argument. The spawner is
// replaced, so nothing is started.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/log/log.h"

namespace {

using engine::Device;
using engine::Log;
using Argv = std::vector<std::string>;

struct UrlCase {
  const char* name;
  std::string url;
  std::optional<std::string> handedOver;  // what xdg-open gets; nullopt when refused
  std::string logged = "";                // for a refusal: what its error line must show
};

void PrintTo(const UrlCase& c, std::ostream* out) {
  *out << c.name;
}

class OpenUrl : public ::testing::TestWithParam<UrlCase> {
 protected:
  OpenUrl() { log_.setStderr(false); }

  Log log_;
  std::vector<Argv> spawned_;
  Device device_{log_, [this](const Argv& argv) {
                   spawned_.push_back(argv);
                   return 4242L;
                 }};
};

TEST_P(OpenUrl, AcceptsOnlyWebAddresses) {
  const UrlCase& c = GetParam();
  const bool opened = device_.openUrl(c.url);
  if (c.handedOver) {
    EXPECT_TRUE(opened);
    EXPECT_EQ(spawned_, (std::vector<Argv>{{"xdg-open", *c.handedOver}}));
    EXPECT_EQ(log_.countContaining("refused"), 0u);
    return;
  }
  EXPECT_FALSE(opened);
  EXPECT_TRUE(spawned_.empty());
  EXPECT_EQ(log_.countContaining("refused to open " + c.logged), 1u);
  // A newline in the address must not forge a line of its own.
  for (const auto& line : log_.linesSince(0))
    EXPECT_EQ(line.text.find('\n'), std::string::npos);
}

const UrlCase kUrls[] = {
    {"Https", "https://example.com/route?truck=2#map", "https://example.com/route?truck=2#map"},
    {"Http", "http://example.com", "http://example.com"},
    {"PercentEscapes", "https://example.com/a%20b", "https://example.com/a%20b"},
    {"PortAndIpv6", "http://[2001:db8::1]:8080/", "http://[2001:db8::1]:8080/"},
    // Schemes are case-insensitive; the rest of the address is left exactly as given.
    {"UpperCaseScheme", "HTTPS://x", "https://x"},
    {"MixedCaseScheme", "Http://Example.com/Path", "http://Example.com/Path"},
    {"File", "file:///etc/passwd", std::nullopt, "\"file:///etc/passwd\""},
    {"Javascript", "javascript:alert(1)", std::nullopt, "\"javascript:alert(1)\""},
    {"Ftp", "ftp://example.com/file", std::nullopt, "\"ftp://example.com/file\""},
    {"Mailto", "mailto:driver@example.com", std::nullopt, "\"mailto:driver@example.com\""},
    {"Empty", "", std::nullopt, "\"\""},
    {"SchemeOnly", "http://", std::nullopt, "\"http://\""},
    {"NoHostBeforePath", "https:///etc/passwd", std::nullopt, "\"https:///etc/passwd\""},
    {"PortWithoutHost", "http://:80/", std::nullopt, "\"http://:80/\""},
    {"UserWithoutHost", "http://driver@/", std::nullopt, "\"http://driver@/\""},
    {"MissingColon", "https//example.com", std::nullopt, "\"https//example.com\""},
    {"Space", "http://example.com/a b", std::nullopt, "\"http://example.com/a b\""},
    {"LeadingSpace", " https://example.com", std::nullopt, "\" https://example.com\""},
    {"Newline", "http://example.com/\nrefused to open x", std::nullopt,
     "\"http://example.com/\\x0arefused to open x\""},
    {"Tab", "http://example.com\t", std::nullopt, "\"http://example.com\\x09\""},
    {"Delete", "http://example.com\x7f", std::nullopt, "\"http://example.com\\x7f\""},
    {"OptionLike", "--help", std::nullopt, "\"--help\""},
};

INSTANTIATE_TEST_SUITE_P(Addresses, OpenUrl, ::testing::ValuesIn(kUrls),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The type listing the scene generator checks its names against: every field with its kind,
// every operation with its argument kind, and parseable JSON in the laid-out form too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/type_info.h"
#include "engine/data/type_builder.h"
#include "engine/data/type_listing.h"

namespace {

// Two small component types go into a fresh registry in each test, and the listing built from that
// registry is compared with exact JSON. Beacon's describe covers plain values, a reference to
// another component, a list of references, a class-wide field and operations with and without an
// argument, while Plain describes nothing. One test checks the content, the other its text form.
class Beacon : public engine::Component {
  RIGWAY_COMPONENT(Beacon)
 public:
  static void describe(engine::TypeBuilder<Beacon>& t) {
    t.field("count", &Beacon::count)
        .field("speed", &Beacon::speed)
        .field("partner", &Beacon::partner)
        .field("stops", &Beacon::stops)
        .classField("Instance", &Beacon::Instance)
        .op("Blink", &Beacon::Blink)
        .op("BlinkTimes", &Beacon::BlinkTimes)
        .op("Say", &Beacon::Say);
  }
  void Blink() {}
  void BlinkTimes(int) {}
  void Say(const std::string&) {}
  int count = 0;
  float speed = 0;
  engine::Live<Beacon> partner;
  std::vector<engine::Live<engine::GameObject>> stops;
  static inline engine::Live<Beacon> Instance;
};
RIGWAY_DEFINE_COMPONENT(Beacon)

class Plain : public engine::Component {
  RIGWAY_COMPONENT(Plain)
 public:
  static void describe(engine::TypeBuilder<Plain>&) {}
};
RIGWAY_DEFINE_COMPONENT(Plain)

TEST(TypeListing, NamesEveryFieldAndOperationWithItsKind) {
  engine::TypeRegistry registry;
  // Plain is added first yet expected at index 1, so the listing's order cannot simply be the
  // order of registration.
  registry.add<Plain>();
  registry.add<Beacon>();
  auto listing = engine::typeListing(registry);
  ASSERT_EQ(listing["types"].size(), 2u);
  const auto& beacon = listing["types"][0];
  EXPECT_EQ(beacon["name"], "Beacon");
  // Comparing the dumped text also pins the order of fields and keys. A list nests its element's
  // kind, and only the field given through classField carries "classWide".
  EXPECT_EQ(beacon["fields"].dump(),
            R"([{"name":"count","kind":"int"},{"name":"speed","kind":"float"},)"
            R"({"name":"partner","kind":"component","componentType":"Beacon"},)"
            R"({"name":"stops","kind":"list","element":{"kind":"object"}},)"
            R"({"name":"Instance","kind":"component","componentType":"Beacon","classWide":true}])");
  EXPECT_EQ(beacon["operations"].dump(),
            R"([{"name":"Blink","argument":"none"},{"name":"BlinkTimes","argument":"int"},)"
            R"({"name":"Say","argument":"string"}])");
  EXPECT_EQ(listing["types"][1]["name"], "Plain");
  EXPECT_TRUE(listing["types"][1]["operations"].empty());
}

TEST(TypeListing, TheLaidOutTextReadsBackAsTheSameListing) {
  engine::TypeRegistry registry;
  registry.add<Beacon>();
  registry.add<Plain>();
  auto text = engine::typeListingText(registry);
  // Malformed text makes parse throw, which fails the test.
  EXPECT_EQ(nlohmann::ordered_json::parse(text), engine::typeListing(registry));
  // One line per field and operation, so a change to a registration reads as one line of diff.
  EXPECT_NE(text.find("\n     {\"name\":\"speed\",\"kind\":\"float\"},\n"), std::string::npos)
      << text;
}

}  // namespace

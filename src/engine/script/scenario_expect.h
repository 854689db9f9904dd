// Decides the scenario's expectations (`expect scene 1`, `expect text REF "150"`, ...) against the
// running game, and words what was expected and what was found for the FAIL line.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class ScenarioHost;
class ScenarioRefs;
struct ResolvedRef;

struct ExpectOutcome {
  bool ok = false;
  std::string expected;
  std::string got;
};

class ScenarioExpect {
 public:
  using Words = std::vector<std::string>;

  static constexpr double kValueTolerance = 0.001;
  static constexpr double kPositionTolerance = 0.01;

  ScenarioExpect(ScenarioHost& host, const ScenarioRefs& refs) : host_(host), refs_(refs) {}

  // `e` holds the expectation with its kind first; log questions count lines from `logMark` on.
  ExpectOutcome check(const Words& e, std::size_t logMark) const;

 private:
  ExpectOutcome scene(const Words& e) const;
  ExpectOutcome pref(const Words& e) const;
  ExpectOutcome activeOrVisible(const Words& e) const;
  ExpectOutcome text(const Words& e) const;
  ExpectOutcome value(const Words& e) const;
  ExpectOutcome position(const Words& e) const;
  ExpectOutcome worldNumber(const Words& e) const;
  ExpectOutcome log(const Words& e, std::size_t logMark) const;
  ExpectOutcome adcalls(const Words& e) const;
  // Resolves e[1]; on failure fills `out.got` with the reason.
  bool target(const Words& e, ResolvedRef& ref, ExpectOutcome& out) const;

  ScenarioHost& host_;
  const ScenarioRefs& refs_;
};

}  // namespace engine

// The remote configuration reads JSON from outside the game twice over: the values the server
// publishes, and the copy of the last good ones kept in the data folder (which anything may have
// damaged). The target hands both readers any bytes: neither may crash, and values that were
// read as published must be kept and read back from the cache exactly as they were.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "kits/remoteconfig/remote_config_cache.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const fs::path folder = fuzz_support::scratchFolder() / "remote";
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  kits::RemoteConfigCache cache(folder);

  // The bytes as a damaged cache file.
  fuzz_support::writeBytes(cache.file(), data, size);
  std::string problem;
  auto kept = cache.read(problem);
  if (!kept && problem.empty()) fuzz_support::broken("a cache refused without a reason");

  // The bytes as what the server published, kept and read back.
  auto published = kits::parseRemoteValues(text, problem);
  fuzz_support::say(published ? "published values" : problem);
  if (!published) return 0;
  if (!kept || *kept != *published)
    fuzz_support::broken("the same bytes read differently as published and as kept");
  if (!cache.write(*published, problem)) fuzz_support::broken("could not keep values: " + problem);
  auto again = cache.read(problem);
  if (!again || *again != *published) fuzz_support::broken("kept values came back changed");
  return 0;
}

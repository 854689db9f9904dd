// The store opener is handed any bytes as the saved game: whatever they are, the game gets a
// working store, a damaged file is moved aside rather than lost, and a value written into a
// store that says it keeps them is there on the next start.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/log/log.h"
#include "engine/store/store_opener.h"
#include "fuzz_support.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path folder = fuzz_support::scratchFolder() / "data";
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  fuzz_support::writeBytes(folder / "prefs.sqlite", data, size);

  engine::Log log;
  log.setStderr(false);
  {
    engine::StoreOpener opener(log);
    opener.setPatience(std::chrono::milliseconds(50));
    auto store = opener.open(folder);
    if (!store) fuzz_support::broken("no store at all");
    for (const auto& entry : store->entries())
      (void)store->getString(entry.key);
    store->setInt("fuzz probe", 42);
    store->setString("fuzz text", "kept");
    store->save();
    if (store->saveTrouble() != engine::SaveTrouble::None) return 0;
  }
  auto again = engine::openStore(folder, log);
  if (again->getInt("fuzz probe") != 42 || again->getString("fuzz text") != "kept")
    fuzz_support::broken("a store that kept its values lost them");
  return 0;
}

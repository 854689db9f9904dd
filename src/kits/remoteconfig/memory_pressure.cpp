/*
 * Reads total and available memory from a file of named figures and grades the available share as
 * 0, 1 or 2.
 */
#include "kits/remoteconfig/memory_pressure.h"

#include <fstream>
#include <sstream>
#include <string>

namespace kits {

std::optional<MemoryInfo> readMemoryInfo(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  MemoryInfo info;
  bool total = false, available = false;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string name;
    uint64_t kb = 0;
    if (!(words >> name >> kb)) continue;
    if (name == "MemTotal:") {
      info.totalKb = kb;
      total = true;
    } else if (name == "MemAvailable:") {
      info.availableKb = kb;
      available = true;
    }
  }
  // Both figures must have been found, and a zero total would leave no share to compute.
  if (!total || !available || info.totalKb == 0) return std::nullopt;
  return info;
}

int memoryPressureOf(const MemoryInfo& info) {
  if (info.totalKb == 0) return 0;
  double share = static_cast<double>(info.availableKb) / static_cast<double>(info.totalKb);
  // The smaller limit is tested first because such a share is below both: 40 of 1000 gives 2, 100
  // gives 1, 200 gives 0.
  if (share < kCriticalMemoryShare) return 2;
  if (share < kLowMemoryShare) return 1;
  return 0;
}

}  // namespace kits

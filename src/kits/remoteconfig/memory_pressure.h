// The device's memory-pressure state from what the machine says is still available: 0 while
// there is room, 1 when available memory runs low, 2 when it is nearly gone. Linux reports it in
// /proc/meminfo; a machine that does not counts as 0.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace kits {

struct MemoryInfo {
  uint64_t totalKb = 0;
  uint64_t availableKb = 0;
};

// Below these shares of the total the state is 1 and 2.
inline constexpr double kLowMemoryShare = 0.15;
inline constexpr double kCriticalMemoryShare = 0.05;

std::optional<MemoryInfo> readMemoryInfo(const std::filesystem::path& file = "/proc/meminfo");
int memoryPressureOf(const MemoryInfo& info);

}  // namespace kits

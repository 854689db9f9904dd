// Which loads of a sandbox network fill. A share of 0.5 fills every other load, starting with
// the first, rather than by chance, so that a scripted run always sees the same ads.
#pragma once

#include <cmath>
#include <cstdint>

namespace kits {

class FillRate {
 public:
  // True when this load fills at the share `fill` (0 to 1).
  bool next(double fill) {
    ++loads_;
    auto due = static_cast<uint64_t>(std::ceil(static_cast<double>(loads_) * fill - 1e-9));
    if (due <= filled_) return false;
    ++filled_;
    return true;
  }
  void reset() { loads_ = filled_ = 0; }

 private:
  uint64_t loads_ = 0;
  uint64_t filled_ = 0;
};

}  // namespace kits

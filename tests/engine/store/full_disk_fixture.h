// A disk that can be made full on demand: while a FullDisk lives, every SQLite file opened goes
// through a thin layer over the usual one, and while full() is set every write to a database,
// WAL or journal file is refused the way a full disk refuses it.
#pragma once

#include <atomic>

struct sqlite3_vfs;

namespace engine::test_support {

class FullDisk {
 public:
  FullDisk();
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  void setFull(bool full) { full_ = full; }
  bool full() const { return full_; }
  // Writes refused so far.
  int refusals() const { return refusals_; }
  void countRefusal() { ++refusals_; }

 private:
  sqlite3_vfs* real_;
  sqlite3_vfs* layer_;
  std::atomic<bool> full_{false};
  std::atomic<int> refusals_{0};
};

}  // namespace engine::test_support

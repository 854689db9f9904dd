// Another copy of the game in the middle of something long, for scripted play and tests: a
// connection that takes a store file whole, so that no other connection can read or write it,
// and keeps it until it lets go. Whatever it did to take the file is undone when it lets go.
#pragma once

#include <filesystem>

struct sqlite3;

namespace engine {

class HeldStoreFile {
 public:
  explicit HeldStoreFile(const std::filesystem::path& file);
  ~HeldStoreFile();
  HeldStoreFile(const HeldStoreFile&) = delete;
  HeldStoreFile& operator=(const HeldStoreFile&) = delete;

  // False when the file could not be taken (it is missing, or not a store of ours).
  bool held() const { return held_; }
  void letGo();

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

}  // namespace engine

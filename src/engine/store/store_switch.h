// The store the game talks to, which can be switched over to a scratch store for a while and
// back: a replay is watched against a copy of the saved game as it stood when its run began, so
// watching a run again neither pays its coins twice nor touches the player's progress. Until
// switched, every call goes straight to the real store.
#pragma once

#include <memory>

#include "engine/store/memory_store.h"
#include "engine/store/store.h"

namespace engine {

class World;

class StoreSwitch final : public Store {
 public:
  explicit StoreSwitch(std::unique_ptr<Store> real) : real_(std::move(real)) {}

  // From now on reads and writes go to a store in memory holding `entries`.
  void divert(const std::vector<StoredEntry>& entries);
  // Back to the real store; what was written meanwhile is dropped.
  void restore() { scratch_.reset(); }
  bool diverted() const { return scratch_ != nullptr; }
  Store& real() { return *real_; }
  // Another real store in place of this one (the old one goes at once).
  void replaceReal(std::unique_ptr<Store> store) { real_ = std::move(store); }

  int getInt(const std::string& key, int def = 0) const override { return now().getInt(key, def); }
  float getFloat(const std::string& key, float def = 0.0f) const override {
    return now().getFloat(key, def);
  }
  std::string getString(const std::string& key, const std::string& def = "") const override {
    return now().getString(key, def);
  }
  void setInt(const std::string& key, int value) override { now().setInt(key, value); }
  void setFloat(const std::string& key, float value) override { now().setFloat(key, value); }
  void setString(const std::string& key, const std::string& value) override {
    now().setString(key, value);
  }
  bool hasKey(const std::string& key) const override { return now().hasKey(key); }
  void save() override { now().save(); }
  std::vector<StoredEntry> entries() const override { return now().entries(); }
  // Always the real store's: it is the player's progress that may not be reaching the disk.
  SaveTrouble saveTrouble() const override { return real_->saveTrouble(); }

 private:
  Store& now() const { return scratch_ ? *scratch_ : *real_; }

  std::unique_ptr<Store> real_;
  std::unique_ptr<MemoryStore> scratch_;
};

// The world's store where the saved game really lives, looking through a switch.
Store* realStore(World& world);
// Puts `store` in place of the world's store, behind its switch when it has one.
void replaceStore(World& world, std::unique_ptr<Store> store);

}  // namespace engine

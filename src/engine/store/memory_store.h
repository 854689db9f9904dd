// A store that lives in memory only. Tests use it directly; the game falls back to it for a run
// in which no store file can be kept, and SqliteStore uses one as its read cache.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/store/store.h"

namespace engine {

// The alternatives are in StoredType order, so index() is the stored type.
using StoredValue = std::variant<int, float, std::string>;

class MemoryStore final : public Store {
 public:
  // A store standing in for one that could not be kept gives the reason as its trouble.
  explicit MemoryStore(SaveTrouble trouble = SaveTrouble::None) : trouble_(trouble) {}

  int getInt(const std::string& key, int def = 0) const override;
  float getFloat(const std::string& key, float def = 0.0f) const override;
  std::string getString(const std::string& key, const std::string& def = "") const override;

  void setInt(const std::string& key, int value) override;
  void setFloat(const std::string& key, float value) override;
  void setString(const std::string& key, const std::string& value) override;

  bool hasKey(const std::string& key) const override;
  void save() override {}
  std::vector<StoredEntry> entries() const override;
  SaveTrouble saveTrouble() const override { return trouble_; }
  void setSaveTrouble(SaveTrouble trouble) { trouble_ = trouble; }

  // The value as stored, type included; empty when the key is absent.
  std::optional<StoredValue> find(const std::string& key) const;
  void set(const std::string& key, StoredValue value);

 private:
  template <class T>
  T read(const std::string& key, const T& def) const;

  // std::map orders std::string by unsigned bytes, the same order SQLite's default collation
  // uses, so a listing reads the same whichever store produced it.
  std::map<std::string, StoredValue, std::less<>> values_;
  SaveTrouble trouble_;
};

}  // namespace engine

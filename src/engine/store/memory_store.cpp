/*
 * Keeps typed values in an ordered map and answers every lookup from it. The typed getters share
 * read(), which falls back to the caller's default, and the typed setters share set(), which
 * replaces value and type together. entries() walks the map and has valueText() turn each value
 * into text.
 */
#include "engine/store/memory_store.h"

#include <fmt/format.h>

namespace engine {

namespace {

std::string valueText(const StoredValue& value) {
  struct {
    std::string operator()(int v) const { return fmt::format("{}", v); }
    // Shortest text that reads back to the same float, so a listing shows 0.1 and not 0.100000001.
    std::string operator()(float v) const { return fmt::format("{}", v); }
    std::string operator()(const std::string& v) const { return v; }
  } toText;
  // The type held picks the overload; a string comes out as it is, without quotes.
  return std::visit(toText, value);
}

}  // namespace

template <class T>
T MemoryStore::read(const std::string& key, const T& def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  // Nothing is converted: a key holding the int 5 gives getFloat() its default, not 5.0.
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  return def;
}

int MemoryStore::getInt(const std::string& key, int def) const {
  return read(key, def);
}

float MemoryStore::getFloat(const std::string& key, float def) const {
  return read(key, def);
}

std::string MemoryStore::getString(const std::string& key, const std::string& def) const {
  return read(key, def);
}

void MemoryStore::setInt(const std::string& key, int value) {
  set(key, value);
}

void MemoryStore::setFloat(const std::string& key, float value) {
  set(key, value);
}

void MemoryStore::setString(const std::string& key, const std::string& value) {
  set(key, value);
}

bool MemoryStore::hasKey(const std::string& key) const {
  return values_.contains(key);
}

std::vector<StoredEntry> MemoryStore::entries() const {
  std::vector<StoredEntry> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_)
    out.push_back({key, static_cast<StoredType>(value.index()), valueText(value)});
  return out;
}

// Unlike the getters, this tells an absent key from one that holds the default or another type.
std::optional<StoredValue> MemoryStore::find(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemoryStore::set(const std::string& key, StoredValue value) {
  values_.insert_or_assign(key, std::move(value));
}

}  // namespace engine

// The saved-state store: the player's settings and progress as integer, float and string values
// by key. The game talks only to this interface; which backing it gets (a file or memory) is
// decided once at start-up by StoreOpener. Depends on nothing but the standard library.
#pragma once

#include <string>
#include <vector>

namespace engine {

// The numbers are written into the store file; never renumber them.
enum class StoredType { Int = 0, Float = 1, String = 2 };

// "int", "float" or "string", as listings and scenario messages name the type.
inline const char* storedTypeName(StoredType type) {
  switch (type) {
    case StoredType::Int:
      return "int";
    case StoredType::Float:
      return "float";
    case StoredType::String:
      return "string";
  }
  return "?";
}

// Why the player's progress is not reaching the disk, when it is not. The store keeps playing
// from memory whatever happens; telling the player is the game's business.
enum class SaveTrouble {
  None,
  ReadOnly,     // the saved game can be read but not written: this run's changes are not kept
  InUse,        // another copy of the game holds the store
  DiskFull,     // the disk refused a write for want of space; retried with every later write
  WriteFailed,  // the disk refused a write for another reason; retried likewise
  NoPlace,      // the data folder cannot hold a store at all
};

// "read-only", "in use" and so on, for logs and scenario messages.
inline const char* saveTroubleName(SaveTrouble trouble) {
  switch (trouble) {
    case SaveTrouble::None:
      return "none";
    case SaveTrouble::ReadOnly:
      return "read-only";
    case SaveTrouble::InUse:
      return "in use";
    case SaveTrouble::DiskFull:
      return "disk full";
    case SaveTrouble::WriteFailed:
      return "write failed";
    case SaveTrouble::NoPlace:
      return "no place";
  }
  return "?";
}

// One line of a "dump prefs" listing.
struct StoredEntry {
  std::string key;
  StoredType type;
  std::string value;  // as text, so a listing can print every type alike

  bool operator==(const StoredEntry&) const = default;
};

// Keys are case-sensitive and taken byte for byte: "Volume" and "volume" are two settings, and
// spaces or any other characters are allowed. A value read as another type than the one it was
// stored with reads as the default, as if it were absent: old saves may hold a key under an older
// type, and guessing a conversion would hand the game a number it never wrote.
class Store {
 public:
  virtual ~Store() = default;

  virtual int getInt(const std::string& key, int def = 0) const = 0;
  virtual float getFloat(const std::string& key, float def = 0.0f) const = 0;
  virtual std::string getString(const std::string& key, const std::string& def = "") const = 0;

  // A write replaces whatever the key held before, of whichever type.
  virtual void setInt(const std::string& key, int value) = 0;
  virtual void setFloat(const std::string& key, float value) = 0;
  virtual void setString(const std::string& key, const std::string& value) = 0;

  virtual bool hasKey(const std::string& key) const = 0;

  // Makes everything written so far survive a power cut, not only a crash of the game.
  virtual void save() = 0;

  // Every key with its type and value, sorted by key (byte order).
  virtual std::vector<StoredEntry> entries() const = 0;

  // None while every value written so far is on the disk (or this store never had one to keep).
  virtual SaveTrouble saveTrouble() const = 0;
};

}  // namespace engine

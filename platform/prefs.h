#pragma once
// The persistent key-value preference store: int, float and text values under text keys.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using PrefValue = std::variant<int, float, std::string>;

struct PrefEntry {
  std::string key;
  PrefValue value;
};

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  // The stored value, or nullptr when the key is absent.
  virtual const PrefValue* find(std::string_view key) const = 0;
  // Writes every entry or none of them; on disk (where there is a disk) when it returns.
  virtual void write_batch(std::span<const PrefEntry> entries) = 0;
  virtual void delete_key(std::string_view key) = 0;
  virtual void delete_all() = 0;
  // Every entry, sorted by key (reports and tests).
  virtual std::vector<PrefEntry> entries() const = 0;

  bool has_key(std::string_view key) const { return find(key) != nullptr; }
  // Before a wipe that the player did not ask for (a first run on a store that is not empty): a
  // copy of everything stored, kept where a person can find it. Where it is (a path, a slot's
  // name); "" when there is nothing to keep; nothing when no copy could be made.
  virtual std::optional<std::string> keep_copy() { return std::nullopt; }

  // Whether the key is stored but its value could not be read back (it then reads as absent).
  // Writing or removing the key ends that.
  virtual bool damaged(std::string_view) const { return false; }

  // A value of another type reads as the default, as a missing one does.
  int get_int(std::string_view key, int fallback = 0) const { return get<int>(key, fallback); }
  float get_float(std::string_view key, float fallback = 0.0f) const {
    return get<float>(key, fallback);
  }
  std::string get_string(std::string_view key, std::string fallback = {}) const {
    return get<std::string>(key, std::move(fallback));
  }

  void set_int(std::string_view key, int value) { set(key, value); }
  void set_float(std::string_view key, float value) { set(key, value); }
  void set_string(std::string_view key, std::string value) { set(key, std::move(value)); }

 private:
  template <class T>
  T get(std::string_view key, T fallback) const {
    const PrefValue* value = find(key);
    if (value == nullptr) return fallback;
    const T* typed = std::get_if<T>(value);
    return typed != nullptr ? *typed : fallback;
  }
  void set(std::string_view key, PrefValue value) {
    PrefEntry entry{std::string(key), std::move(value)};
    write_batch(std::span<const PrefEntry>(&entry, 1));
  }
};

}  // namespace platform

/*
 * Holds preferences in an ordered map, so entries() lists them sorted by key, and can set one
 * snapshot aside.
 */
#include "backends/native/memory_prefs.h"

namespace headless {

// The pointer leads into the map: overwriting the key changes the value behind it, and deleting
// the key leaves it dangling.
const platform::PrefValue* MemoryPreferenceStore::find(std::string_view key) const {
  const auto it = values_.find(key);
  return it != values_.end() ? &it->second : nullptr;
}

void MemoryPreferenceStore::write_batch(std::span<const platform::PrefEntry> entries) {
  for (const platform::PrefEntry& entry : entries) values_.insert_or_assign(entry.key, entry.value);
}

void MemoryPreferenceStore::delete_key(std::string_view key) {
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void MemoryPreferenceStore::delete_all() {
  values_.clear();
}

std::vector<platform::PrefEntry> MemoryPreferenceStore::entries() const {
  std::vector<platform::PrefEntry> result;
  result.reserve(values_.size());
  for (const auto& [key, value] : values_) result.push_back({key, value});
  return result;
}

// An empty text means there was nothing to keep; a later copy replaces the earlier one.
std::optional<std::string> MemoryPreferenceStore::keep_copy() {
  if (values_.empty()) return std::string();
  kept_ = entries();
  return std::string("a copy in memory");
}

}  // namespace headless

/*
 * Layers a map of pending changes over a store it only reads. In the map a value replaces the one
 * below and an empty optional hides it, while the wipe flag cuts off everything below. Lookups try
 * the map first; apply_to replays it and empties it.
 */
#include "save/overlay_prefs.h"

namespace numbox {

const platform::PrefValue* OverlayPrefs::find(std::string_view key) const {
  const auto it = own_.find(key);
  if (it != own_.end()) return it->second ? &*it->second : nullptr;
  return wiped_ ? nullptr : below_.find(key);
}

void OverlayPrefs::write_batch(std::span<const platform::PrefEntry> entries) {
  for (const platform::PrefEntry& e : entries) own_.insert_or_assign(e.key, e.value);
}

void OverlayPrefs::delete_key(std::string_view key) {
  // The marker stays even for a key held only here; erasing the entry would let a value below show
  // again.
  own_.insert_or_assign(std::string(key), std::nullopt);
}

void OverlayPrefs::delete_all() {
  own_.clear();
  wiped_ = true;
}

std::vector<platform::PrefEntry> OverlayPrefs::entries() const {
  std::map<std::string, platform::PrefValue> all;
  if (!wiped_) {
    for (platform::PrefEntry& e : below_.entries())
      all.emplace(std::move(e.key), std::move(e.value));
  }
  // Below {A=1, B=2} with B deleted and C=3 here gives {A=1, C=3}.
  for (const auto& [key, value] : own_) {
    if (value) {
      all.insert_or_assign(key, *value);
    } else {
      all.erase(key);
    }
  }
  std::vector<platform::PrefEntry> out;
  out.reserve(all.size());
  for (auto& [key, value] : all) out.push_back({key, value});
  return out;
}

void OverlayPrefs::apply_to(platform::PreferenceStore& store) {
  // The wipe goes first, or it would take the new writes too.
  if (wiped_) store.delete_all();
  std::vector<platform::PrefEntry> writes;
  for (auto& [key, value] : own_) {
    if (value) {
      writes.push_back({key, std::move(*value)});
    } else {
      store.delete_key(key);
    }
  }
  store.write_batch(writes);
  own_.clear();
  wiped_ = false;
}

}  // namespace numbox

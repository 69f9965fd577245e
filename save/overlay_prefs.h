#pragma once
// A preference store that reads through to another and keeps its own writes in memory: a run
// over it (the attract mode) sees the player's settings and leaves the player's store untouched;
// a game event's batch (save/save_batch.h) gathers its writes in one and hands them on at once.
#include <map>
#include <optional>
#include <string>

#include "platform/prefs.h"

namespace numbox {

class OverlayPrefs : public platform::PreferenceStore {
 public:
  explicit OverlayPrefs(const platform::PreferenceStore& below) : below_(below) {}

  const platform::PrefValue* find(std::string_view key) const override;
  void write_batch(std::span<const platform::PrefEntry> entries) override;
  void delete_key(std::string_view key) override;
  void delete_all() override;
  std::vector<platform::PrefEntry> entries() const override;

  // Hands what it holds on to `store`: removals first, each on its own, then every write as one
  // batch. Holds nothing afterwards.
  void apply_to(platform::PreferenceStore& store);

 private:
  const platform::PreferenceStore& below_;
  std::map<std::string, std::optional<platform::PrefValue>, std::less<>> own_;  // empty: deleted
  bool wiped_ = false;  // everything below reads as deleted
};

}  // namespace numbox

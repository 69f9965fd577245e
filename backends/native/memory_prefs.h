#pragma once
// A preference store that lives in memory only: tests, and runs that must not touch the disk.
#include <map>
#include <string>

#include "platform/prefs.h"

namespace headless {

class MemoryPreferenceStore : public platform::PreferenceStore {
 public:
  MemoryPreferenceStore() = default;

  const platform::PrefValue* find(std::string_view key) const override;
  void write_batch(std::span<const platform::PrefEntry> entries) override;
  void delete_key(std::string_view key) override;
  void delete_all() override;
  std::vector<platform::PrefEntry> entries() const override;
  // Kept beside the entries, for the run.
  std::optional<std::string> keep_copy() override;
  const std::vector<platform::PrefEntry>& kept() const { return kept_; }

 private:
  std::vector<platform::PrefEntry> kept_;
  std::map<std::string, platform::PrefValue, std::less<>> values_;
};

}  // namespace headless

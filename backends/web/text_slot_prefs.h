#pragma once
// The preference store kept as one text in one slot (a localStorage item on the web): the whole
// set is a JSON object rewritten in a single write, so a protected write of several entries lands
// completely or not at all. A slot text that cannot be read is kept aside under a second slot and
// reported, never silently overwritten.
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/log.h"
#include "platform/prefs.h"

namespace web {

// Where the text lives.
class TextSlot {
 public:
  virtual ~TextSlot() = default;
  virtual std::optional<std::string> read(const std::string& name) const = 0;
  // false when the text could not be stored (quota, storage switched off).
  virtual bool write(const std::string& name, const std::string& text) = 0;
};

// {"Key":{"i":3},"Other":{"f":0.5},"Name":{"s":"text"}}
std::string encode_prefs(const std::map<std::string, platform::PrefValue, std::less<>>& values);
// Entries of a damaged text are left out (their keys go to `damaged` when given); false (and
// `error`) when the text is not such an object or an entry was left out.
bool decode_prefs(const std::string& text,
                  std::map<std::string, platform::PrefValue, std::less<>>& values,
                  std::string& error, std::set<std::string, std::less<>>* damaged = nullptr);

class TextSlotPreferenceStore : public platform::PreferenceStore {
 public:
  static constexpr const char* kSlot = "numbox.prefs";
  static constexpr const char* kDamagedSlot = "numbox.prefs.damaged";
  static constexpr const char* kKeptSlot = "numbox.prefs.kept";

  TextSlotPreferenceStore(TextSlot& slot, platform::Log& log);

  // Off while another tab plays on the save: writes stay in this tab's memory, the slot keeps the
  // other tab's. reload() takes the slot's text again (when this tab takes over).
  void set_saving(bool on) { saving_ = on; }
  bool saving() const { return saving_; }
  void reload();

  const platform::PrefValue* find(std::string_view key) const override;
  void write_batch(std::span<const platform::PrefEntry> entries) override;
  void delete_key(std::string_view key) override;
  void delete_all() override;
  std::vector<platform::PrefEntry> entries() const override;
  // A key left out of a damaged text, or any key when the whole text was unreadable.
  bool damaged(std::string_view key) const override;
  // The slot's text as it stands, under numbox.prefs.kept (kept2, ...).
  std::optional<std::string> keep_copy() override;

 private:
  void load();
  void save();

  TextSlot& slot_;
  platform::Log& log_;
  std::map<std::string, platform::PrefValue, std::less<>> values_;
  std::set<std::string, std::less<>> damaged_;
  bool unreadable_ = false;
  bool saving_ = true;
};

}  // namespace web

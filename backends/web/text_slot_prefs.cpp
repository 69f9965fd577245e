/*
 * Turns the preference map into tagged JSON text and back, and keeps a store in memory that is
 * read from and saved to a text slot. Loading decodes the slot's text, keeps each entry that
 * reads, and records the rest as damaged. Lookups touch only memory; changes go to the map first
 * and then rewrite the whole text, unless saving is off. Decoding adds to the containers it is
 * given, so a reload must empty them first.
 */
#include "backends/web/text_slot_prefs.h"

#include <cfloat>
#include <cmath>

#include "json/json_text.h"
#include "json/json_write.h"

namespace web {

namespace json = numbox::json;
using Values = std::map<std::string, platform::PrefValue, std::less<>>;

// The one-letter tag carries the type: int 3 becomes {"i":3} and float 3 goes under "f", so each
// returns as the type it was.
std::string encode_prefs(const Values& values) {
  json::Document doc(rapidjson::kObjectType);
  json::Allocator& a = doc.GetAllocator();
  for (const auto& [key, value] : values) {
    json::Value entry(rapidjson::kObjectType);
    if (const int* i = std::get_if<int>(&value)) {
      entry.AddMember("i", *i, a);
    } else if (const float* f = std::get_if<float>(&value)) {
      // JSON has no infinities or NaN: those travel as text.
      if (std::isfinite(*f)) {
        entry.AddMember("f", double(*f), a);
      } else {
        // StringRef keeps only a pointer, which is enough for literals.
        entry.AddMember(
            "f", rapidjson::StringRef(std::isnan(*f) ? "nan" : (*f > 0 ? "inf" : "-inf")), a);
      }
    } else {
      entry.AddMember("s", json::text(std::get<std::string>(value), a), a);
    }
    doc.AddMember(json::text(key, a), entry, a);  // the map's keys are unique
  }
  return json::write_json(doc);
}

namespace {

std::optional<platform::PrefValue> decode_value(const json::Value& v) {
  // Exactly one member is allowed: {"i":3,"s":"x"} is damaged as a whole, whichever tag comes
  // first.
  if (!v.IsObject() || v.MemberCount() != 1) return std::nullopt;
  const auto only = v.MemberBegin();
  const std::string_view tag = json::text_of(only->name);
  const json::Value& x = only->value;
  // IsInt also checks the range, so 3000000000 under "i" falls through to the last return and
  // counts as damaged.
  if (tag == "i" && x.IsInt()) return platform::PrefValue(x.GetInt());
  if (tag == "f" && x.IsNumber()) {
    // A number past the float range has no float: it reads as damaged, never as a wild cast.
    const double d = x.GetDouble();
    // The negated test would turn away a NaN too; 1e39 fails it, as FLT_MAX is about 3.4e38.
    if (!(std::fabs(d) <= double(FLT_MAX))) return std::nullopt;
    return platform::PrefValue(float(d));
  }
  if (tag == "f" && x.IsString()) {
    const std::string_view s = json::text_of(x);
    if (s == "nan") return platform::PrefValue(std::nanf(""));
    if (s == "inf") return platform::PrefValue(INFINITY);
    if (s == "-inf") return platform::PrefValue(-INFINITY);
    return std::nullopt;
  }
  if (tag == "s" && x.IsString()) return platform::PrefValue(std::string(json::text_of(x)));
  return std::nullopt;
}

}  // namespace

// Entries that read are stored in values even when the result is false, and values is not cleared
// first.
bool decode_prefs(const std::string& text, Values& values, std::string& error,
                  std::set<std::string, std::less<>>* damaged) {
  const json::JsonText read = json::parse_json_text(text);
  // This failure leaves damaged untouched, which is how load() tells an unreadable text from one
  // with bad entries.
  if (!read.ok() || !read.document.IsObject()) {
    error = "the saved preferences are not a JSON object";
    return false;
  }
  int bad = 0;
  for (const auto& entry : read.document.GetObject()) {
    const std::string key(json::text_of(entry.name));
    if (auto value = decode_value(entry.value)) {
      values.insert_or_assign(key, std::move(*value));
    } else {
      ++bad;
      if (damaged != nullptr) damaged->insert(key);
    }
  }
  if (bad > 0) {
    error = std::to_string(bad) + " saved preference entries could not be read";
    return false;
  }
  return true;
}

TextSlotPreferenceStore::TextSlotPreferenceStore(TextSlot& slot, platform::Log& log)
    : slot_(slot), log_(log) {
  load();
}

// All three are reset before load(), which judges the whole text unreadable by finding damaged_
// still empty.
void TextSlotPreferenceStore::reload() {
  values_.clear();
  damaged_.clear();
  unreadable_ = false;
  load();
}

void TextSlotPreferenceStore::load() {
  const std::optional<std::string> text = slot_.read(kSlot);
  if (!text) return;
  std::string error;
  if (decode_prefs(*text, values_, error, &damaged_)) return;
  // Decoding failed without naming a key, so no entry could be told apart and every key counts as
  // damaged.
  unreadable_ = damaged_.empty();
  // Keep what was there for a person to look at; the first damaged copy is the telling one.
  if (!slot_.read(kDamagedSlot)) slot_.write(kDamagedSlot, *text);
  log_.error("preferences: " + error + "; the original text is kept under \"" +
             std::string(kDamagedSlot) + "\"");
  // Each entry left out by name, up to a screenful.
  constexpr std::size_t kNamed = 20;
  std::size_t named = 0;
  for (const std::string& key : damaged_) {
    if (named++ == kNamed) break;
    log_.warning("preferences: \"" + key + "\" cannot be read; it reads as absent");
  }
}

// The pointer leads into values_: it holds until the entry is erased, and a later write to the key
// changes what it shows.
const platform::PrefValue* TextSlotPreferenceStore::find(std::string_view key) const {
  const auto it = values_.find(key);
  return it != values_.end() ? &it->second : nullptr;
}

bool TextSlotPreferenceStore::damaged(std::string_view key) const {
  return unreadable_ || damaged_.find(key) != damaged_.end();
}

// Gives an empty string when there is nothing to keep, nullopt when the copy could not be stored,
// and otherwise the first free name.
std::optional<std::string> TextSlotPreferenceStore::keep_copy() {
  const std::optional<std::string> text = slot_.read(kSlot);
  if (!text || (values_.empty() && damaged_.empty() && !unreadable_)) return std::string();
  std::string name = kKeptSlot;
  for (int n = 2; slot_.read(name); ++n) name = kKeptSlot + std::to_string(n);
  if (!slot_.write(name, *text)) return std::nullopt;
  return name;
}

void TextSlotPreferenceStore::write_batch(std::span<const platform::PrefEntry> entries) {
  for (const platform::PrefEntry& entry : entries) {
    values_.insert_or_assign(entry.key, entry.value);
    // The new value replaces the unreadable one, so the key's mark goes.
    if (const auto it = damaged_.find(entry.key); it != damaged_.end()) damaged_.erase(it);
  }
  save();
}

void TextSlotPreferenceStore::delete_key(std::string_view key) {
  if (const auto it = damaged_.find(key); it != damaged_.end()) damaged_.erase(it);
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  save();
}

// The slot is not removed: it then holds an empty JSON object.
void TextSlotPreferenceStore::delete_all() {
  values_.clear();
  damaged_.clear();
  unreadable_ = false;
  save();
}

std::vector<platform::PrefEntry> TextSlotPreferenceStore::entries() const {
  std::vector<platform::PrefEntry> result;
  result.reserve(values_.size());
  for (const auto& [key, value] : values_) result.push_back({key, value});
  return result;
}

void TextSlotPreferenceStore::save() {
  // With saving off the change stays in values_ until reload() drops it.
  if (!saving_) return;
  if (!slot_.write(kSlot, encode_prefs(values_))) {
    log_.error(
        "preferences: the browser refused to store them; this session's changes are not saved");
  }
}

}  // namespace web

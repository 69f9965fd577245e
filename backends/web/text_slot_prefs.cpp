#include "backends/web/text_slot_prefs.h"

#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>

namespace web {

using Values = std::map<std::string, platform::PrefValue, std::less<>>;

std::string encode_prefs(const Values& values) {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) {
      doc[key] = {{"i", *i}};
    } else if (const float* f = std::get_if<float>(&value)) {
      // JSON has no infinities or NaN: those travel as text.
      if (std::isfinite(*f)) {
        doc[key] = {{"f", *f}};
      } else {
        doc[key] = {{"f", std::isnan(*f) ? "nan" : (*f > 0 ? "inf" : "-inf")}};
      }
    } else {
      doc[key] = {{"s", std::get<std::string>(value)}};
    }
  }
  return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace {

std::optional<platform::PrefValue> decode_value(const nlohmann::json& v) {
  if (!v.is_object() || v.size() != 1) return std::nullopt;
  const auto only = v.begin();
  const std::string& tag = only.key();
  const nlohmann::json& x = only.value();
  if (tag == "i" && x.is_number_integer()) {
    const auto n = x.get<long long>();
    if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return platform::PrefValue(int(n));
  }
  if (tag == "f" && x.is_number()) {
    // A number past the float range has no float: it reads as damaged, never as a wild cast.
    const double d = x.get<double>();
    if (!(std::fabs(d) <= double(FLT_MAX))) return std::nullopt;
    return platform::PrefValue(float(d));
  }
  if (tag == "f" && x.is_string()) {
    const std::string s = x.get<std::string>();
    if (s == "nan") return platform::PrefValue(std::nanf(""));
    if (s == "inf") return platform::PrefValue(INFINITY);
    if (s == "-inf") return platform::PrefValue(-INFINITY);
    return std::nullopt;
  }
  if (tag == "s" && x.is_string()) return platform::PrefValue(x.get<std::string>());
  return std::nullopt;
}

}  // namespace

bool decode_prefs(const std::string& text, Values& values, std::string& error,
                  std::set<std::string, std::less<>>* damaged) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "the saved preferences are not a JSON object";
    return false;
  }
  int bad = 0;
  for (const auto& [key, v] : doc.items()) {
    if (auto value = decode_value(v)) {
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
  const std::optional<std::string> text = slot_.read(kSlot);
  if (!text) return;
  std::string error;
  if (decode_prefs(*text, values_, error, &damaged_)) return;
  unreadable_ = damaged_.empty();
  // Keep what was there for a person to look at; the first damaged copy is the telling one.
  if (!slot_.read(kDamagedSlot)) slot_.write(kDamagedSlot, *text);
  log_.error("preferences: " + error + "; the original text is kept under \"" +
             std::string(kDamagedSlot) + "\"");
}

const platform::PrefValue* TextSlotPreferenceStore::find(std::string_view key) const {
  const auto it = values_.find(key);
  return it != values_.end() ? &it->second : nullptr;
}

bool TextSlotPreferenceStore::damaged(std::string_view key) const {
  return unreadable_ || damaged_.find(key) != damaged_.end();
}

void TextSlotPreferenceStore::write_batch(std::span<const platform::PrefEntry> entries) {
  for (const platform::PrefEntry& entry : entries) {
    values_.insert_or_assign(entry.key, entry.value);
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
  if (!slot_.write(kSlot, encode_prefs(values_))) {
    log_.error(
        "preferences: the browser refused to store them; this session's changes are not saved");
  }
}

}  // namespace web

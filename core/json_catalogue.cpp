/*
 * Loads a JSON file of named sheets and answers lookups by sheet, record position and key.
 * `ReadMapData` starts the read as a sequence, and `Interpret` later swaps in the parsed document,
 * so lookups made before that return errors. The typed getters all go through `Get`, which finds
 * the raw member or says which part is missing, and then convert it. Pointers handed out lead into
 * the document and must not be kept across another read.
 */
#include "core/json_catalogue.h"

#include "core/app_data_read.h"
#include "core/rules/catalogue_values.h"
#include "engine/game_object.h"
#include "json/json_text.h"
#include "platform/log.h"

namespace numbox {

void JsonCatalogue::ReadMapData() {
  start_sequence(
      read_app_data(*this, m_strName, [this](const std::string& text) { Interpret(text); }));
}

// The document is replaced even when parsing failed, so a failed second read also drops the
// records of the first.
void JsonCatalogue::Interpret(const std::string& text) {
  json::JsonText read = json::parse_json_text(text);
  subData = std::move(read.document);
  if (!read.ok()) {
    world().log().error(m_strName + ": " + (text.empty() ? "cannot be read" : read.error) + "; " +
                        without_);
  }
  // Means that a read has ended, not that it succeeded. After a failure, lookups report a missing
  // sheet without "(not loaded yet)".
  loaded_ = true;
}

const json::Value* JsonCatalogue::Sheet(const std::string& sheet) const {
  const json::Value* records = json::member(subData, sheet);
  return records != nullptr && records->IsArray() ? records : nullptr;
}

// Walks the sheet from the start, so the cost grows with its size and the first of two equal names
// wins. Records without a usable name are passed over silently.
const json::Value* JsonCatalogue::GetItem(const std::string& sheet, const std::string& name) const {
  const json::Value* records = Sheet(sheet);
  if (records == nullptr) return nullptr;
  for (const json::Value& r : records->GetArray()) {
    const json::Value* label = json::member(r, "name");
    if (label == nullptr) continue;
    const auto text = rules::scalar_text(*label);
    if (text && *text == name) return &r;
  }
  return nullptr;
}

int JsonCatalogue::Count(const std::string& sheet) const {
  const json::Value* records = Sheet(sheet);
  return records != nullptr ? static_cast<int>(records->Size()) : 0;
}

// Gives the start of a field's error, such as: DBmap.json: stage 3: "movechance".
std::string JsonCatalogue::Where(int id, const char* key) const {
  return m_strName + ": " + record_ + " " + std::to_string(id) + ": \"" + key + "\"";
}

// Checks sheet, position and member in that order, so the error names the first that is missing.
// `id` is a position from 0: with 10 records 9 is the last, and 10 or -1 is refused.
Result<const json::Value*> JsonCatalogue::Get(const std::string& sheet, int id,
                                              const char* key) const {
  const json::Value* records = Sheet(sheet);
  if (records == nullptr) {
    return DataError{m_strName + ": no sheet \"" + sheet + "\"" +
                     (loaded() ? "" : " (not loaded yet)")};
  }
  if (id < 0 || static_cast<rapidjson::SizeType>(id) >= records->Size()) {
    return DataError{m_strName + ": " + record_ + " " + std::to_string(id) +
                     ": no such record (the sheet has " + std::to_string(records->Size()) + ")"};
  }
  const json::Value* value = json::member((*records)[static_cast<rapidjson::SizeType>(id)], key);
  if (value == nullptr) return DataError{Where(id, key) + ": missing"};
  return value;
}

Result<int> JsonCatalogue::GetInt(const std::string& sheet, int id, const char* key) const {
  const Result<const json::Value*> raw = Get(sheet, id, key);
  if (!raw) return DataError{raw.error()};
  // The first star opens the result, the second follows the pointer in it; both are valid only
  // after the test above.
  const auto text = rules::scalar_text(**raw);
  const auto value = text ? rules::parse_int(*text) : std::nullopt;
  if (!value) return DataError{Where(id, key) + ": not an integer: " + json::json_excerpt(**raw)};
  return *value;
}

Result<int> JsonCatalogue::GetIntWithin(const std::string& sheet, int id, const char* key, int low,
                                        int high) const {
  const Result<int> value = GetInt(sheet, id, key);
  // A lookup or conversion error passes through unchanged. Both ends are accepted: with 1 to 9, 9
  // is returned and 10 becomes an error.
  if (!value || (*value >= low && *value <= high)) return value;
  return DataError{Where(id, key) + ": " + std::to_string(*value) + " is outside " +
                   std::to_string(low) + " to " + std::to_string(high)};
}

Result<std::vector<int>> JsonCatalogue::GetIntList(const std::string& sheet, int id,
                                                   const char* key) const {
  const Result<const json::Value*> raw = Get(sheet, id, key);
  if (!raw) return DataError{raw.error()};
  const auto text = rules::scalar_text(**raw);
  auto values = text ? rules::parse_int_list(*text) : std::nullopt;
  if (!values) {
    return DataError{Where(id, key) +
                     ": not a comma list of integers: " + json::json_excerpt(**raw)};
  }
  // The move is written out because the result wraps the vector inside an optional; without it the
  // list would be copied.
  return std::move(*values);
}

Result<std::string> JsonCatalogue::GetText(const std::string& sheet, int id,
                                           const char* key) const {
  const Result<const json::Value*> raw = Get(sheet, id, key);
  if (!raw) return DataError{raw.error()};
  auto text = rules::scalar_text(**raw);
  if (!text) return DataError{Where(id, key) + ": not a text: " + json::json_excerpt(**raw)};
  return std::move(*text);
}

Result<std::vector<std::string>> JsonCatalogue::GetPieces(const std::string& sheet, int id,
                                                          const char* key) const {
  const Result<std::string> text = GetText(sheet, id, key);
  if (!text) return DataError{text.error()};
  const std::vector<std::string_view> pieces = rules::split_pieces(*text);
  // The pieces are views into `text`, which ends with this function, so they are copied into
  // strings before returning.
  return std::vector<std::string>(pieces.begin(), pieces.end());
}

}  // namespace numbox

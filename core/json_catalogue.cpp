#include "core/json_catalogue.h"

#include "core/app_data_read.h"
#include "core/rules/catalogue_values.h"
#include "core/rules/json_text.h"
#include "engine/game_object.h"
#include "platform/log.h"

namespace numbox {

void JsonCatalogue::ReadMapData() {
  start_sequence(
      read_app_data(*this, m_strName, [this](const std::string& text) { Interpret(text); }));
}

void JsonCatalogue::Interpret(const std::string& text) {
  rules::JsonText read = rules::parse_json_text(text);
  subData = std::move(read.document);
  if (!read.ok()) {
    world().log().error(m_strName + ": " + (text.empty() ? "cannot be read" : read.error) + "; " +
                        without_);
  }
  loaded_ = true;
}

const nlohmann::json* JsonCatalogue::GetItem(const std::string& sheet,
                                             const std::string& name) const {
  if (!subData.is_object() || !subData.contains(sheet) || !subData[sheet].is_array())
    return nullptr;
  const nlohmann::json& records = subData[sheet];
  for (std::size_t i = 0; i < records.size(); ++i) {
    const nlohmann::json& r = records[i];
    if (!r.is_object() || !r.contains("name")) continue;
    const auto text = rules::scalar_text(r["name"]);
    if (text && *text == name) return &r;
  }
  return nullptr;
}

int JsonCatalogue::Count(const std::string& sheet) const {
  if (!subData.is_object() || !subData.contains(sheet) || !subData[sheet].is_array()) return 0;
  return static_cast<int>(subData[sheet].size());
}

std::string JsonCatalogue::Where(int id, const char* key) const {
  return m_strName + ": " + record_ + " " + std::to_string(id) + ": \"" + key + "\"";
}

Result<const nlohmann::json*> JsonCatalogue::Get(const std::string& sheet, int id,
                                                 const char* key) const {
  if (!subData.is_object() || !subData.contains(sheet) || !subData[sheet].is_array()) {
    return DataError{m_strName + ": no sheet \"" + sheet + "\"" +
                     (loaded() ? "" : " (not loaded yet)")};
  }
  const nlohmann::json& records = subData[sheet];
  if (id < 0 || static_cast<std::size_t>(id) >= records.size()) {
    return DataError{m_strName + ": " + record_ + " " + std::to_string(id) +
                     ": no such record (the sheet has " + std::to_string(records.size()) + ")"};
  }
  const nlohmann::json& record = records[static_cast<std::size_t>(id)];
  if (!record.is_object() || !record.contains(key)) return DataError{Where(id, key) + ": missing"};
  return &record[key];
}

Result<int> JsonCatalogue::GetInt(const std::string& sheet, int id, const char* key) const {
  const Result<const nlohmann::json*> raw = Get(sheet, id, key);
  if (!raw) return DataError{raw.error()};
  const auto text = rules::scalar_text(**raw);
  const auto value = text ? rules::parse_int(*text) : std::nullopt;
  if (!value) return DataError{Where(id, key) + ": not an integer: " + rules::json_excerpt(**raw)};
  return *value;
}

Result<std::vector<int>> JsonCatalogue::GetIntList(const std::string& sheet, int id,
                                                   const char* key) const {
  const Result<const nlohmann::json*> raw = Get(sheet, id, key);
  if (!raw) return DataError{raw.error()};
  const auto text = rules::scalar_text(**raw);
  auto values = text ? rules::parse_int_list(*text) : std::nullopt;
  if (!values) {
    return DataError{Where(id, key) +
                     ": not a comma list of integers: " + rules::json_excerpt(**raw)};
  }
  return std::move(*values);
}

Result<std::string> JsonCatalogue::GetText(const std::string& sheet, int id,
                                           const char* key) const {
  const Result<const nlohmann::json*> raw = Get(sheet, id, key);
  if (!raw) return DataError{raw.error()};
  auto text = rules::scalar_text(**raw);
  if (!text) return DataError{Where(id, key) + ": not a text: " + rules::json_excerpt(**raw)};
  return std::move(*text);
}

Result<std::vector<std::string>> JsonCatalogue::GetPieces(const std::string& sheet, int id,
                                                          const char* key) const {
  const Result<std::string> text = GetText(sheet, id, key);
  if (!text) return DataError{text.error()};
  const std::vector<std::string_view> pieces = rules::split_pieces(*text);
  return std::vector<std::string>(pieces.begin(), pieces.end());
}

}  // namespace numbox

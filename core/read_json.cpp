/*
 * Reads one record of the sheet into a rules::Stage: the integer fields, then the box numbers,
 * then the stars, returning a DataError at the first value that fails. The name is left out of the
 * stage and checked on its own by NameFault, so a bad name does not stop GetStage.
 */
#include "core/read_json.h"

#include "core/rules/catalogue_values.h"

namespace numbox {

namespace {
const std::string kSheet = "map";
}  // namespace

std::string ReadJson::NameFault(int number) const {
  if (!Get(kSheet, number, "name")) return {};
  const Result<std::string> name = GetText(kSheet, number, "name");
  return name ? std::string() : name.error();
}

Result<rules::Stage> ReadJson::GetStage(int number) const {
  rules::Stage stage;
  // Each field pairs a key with a pointer into stage, so the values land in place.
  for (const rules::StageIntField& field : rules::int_fields(stage)) {
    const Result<int> value = GetInt(kSheet, number, field.key);
    if (!value) return DataError{value.error()};
    *field.target = *value;
  }
  const Result<std::vector<std::string>> pieces = GetPieces(kSheet, number, "boxnums");
  if (!pieces) return DataError{pieces.error()};
  for (std::size_t i = 0; i < pieces->size(); ++i) {
    const std::string& piece = (*pieces)[i];
    const auto parsed = rules::parse_int(piece);
    if (!parsed) {
      // Pieces are counted from 1: with "3", "x", "5" the message names piece 2 and quotes "x".
      return DataError{m_strName + ": stage " + std::to_string(number) + ": \"boxnums\": piece " +
                       std::to_string(i + 1) + " is not an integer: \"" + piece + "\""};
    }
    stage.numbers.push_back(*parsed);
  }
  Result<std::vector<int>> stars = GetIntList(kSheet, number, "star");
  if (!stars) return DataError{stars.error()};
  stage.stars = std::move(*stars);
  return stage;
}

}  // namespace numbox

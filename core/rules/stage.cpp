/*
 * Turns a catalogue's JSON into Stage records, each either filled or paired with one error line.
 * Text is parsed first, then read_catalogue walks the "map" sheet and hands each index to
 * read_stage, which reads the members through the helpers above it. Those helpers report through a
 * shared `why` string, and read_stage puts the source and record number in front of it. Values are
 * only parsed here: whether they make a playable board is not checked.
 */
#include "core/rules/stage.h"

#include "core/rules/catalogue_values.h"
#include "json/json_text.h"

namespace numbox::rules {

namespace {

std::string in_quotes(std::string_view text) {
  // Built in place: GCC 12 warns falsely (-Wrestrict) on "\"" + text.
  std::string quoted(1, '"');
  quoted += text;
  quoted += '"';
  return quoted;
}

std::string prefix(std::string_view source, int number) {
  return std::string(source) + ": stage " + std::to_string(number) + ": ";
}

// Reads one member as text; on failure says why, naming the member.
std::optional<std::string> member_text(const json::Value& record, const char* key,
                                       std::string& why) {
  const json::Value* value = json::member(record, key);
  if (value == nullptr) {
    why = in_quotes(key) + ": missing";
    return std::nullopt;
  }
  auto text = scalar_text(*value);
  if (!text) why = in_quotes(key) + ": neither a number nor text";
  return text;
}

// A JSON number and a digit string take the same path, since both become text before the parse.
// `why` is written only on failure.
std::optional<int> member_int(const json::Value& record, const char* key, std::string& why) {
  const auto text = member_text(record, key, why);
  if (!text) return std::nullopt;
  const auto value = parse_int(*text);
  if (!value) why = in_quotes(key) + ": " + in_quotes(*text) + " is not an integer";
  return value;
}

bool blank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The plain parse runs first, and the fault is located only once it has failed. For "3,x" the
// fault is piece 1, counted from zero, and the message says piece 2 "x".
std::optional<std::vector<int>> member_list(const json::Value& record, const char* key,
                                            std::string& why) {
  const auto text = member_text(record, key, why);
  if (!text) return std::nullopt;
  auto values = parse_int_list(*text);
  if (values) return values;
  const auto fault = int_list_fault(*text);
  why = in_quotes(key) + ": ";
  if (!fault) {
    why += "unreadable list";
  } else if (blank(fault->text)) {
    why += fault->piece == 0 ? "empty piece at the start"
                             : "empty piece after " + in_quotes(fault->before);
  } else {
    why += "piece " + std::to_string(fault->piece + 1) + " " + in_quotes(fault->text) +
           " is not an integer";
  }
  return std::nullopt;
}

}  // namespace

StageRead read_stage(const json::Value& sheet, int number, std::string_view source) {
  StageRead read;
  // The array test must come first, as Size() may only be asked of an array, and the sign test
  // must precede the cast to an unsigned index.
  if (!sheet.IsArray() || number < 0 || static_cast<rapidjson::SizeType>(number) >= sheet.Size()) {
    read.error = prefix(source, number) + "no such record";
    return read;
  }
  const json::Value& record = sheet[static_cast<rapidjson::SizeType>(number)];
  if (!record.IsObject()) {
    read.error = prefix(source, number) + "not an object";
    return read;
  }
  Stage stage;
  std::string why;
  // The name is only a label for lookups by name; a record without one still plays.
  if (json::member(record, "name") != nullptr) {
    const auto name = member_text(record, "name", why);
    if (!name) {
      read.error = prefix(source, number) + why;
      return read;
    }
    stage.name = *name;
  }
  // The targets point into the local `stage`, so a parsed value lands there directly. The first
  // bad member ends the read, and the error names that one alone.
  for (const StageIntField& field : int_fields(stage)) {
    const auto value = member_int(record, field.key, why);
    if (!value) {
      read.error = prefix(source, number) + why;
      return read;
    }
    *field.target = *value;
  }
  auto numbers = member_list(record, "boxnums", why);
  if (!numbers) {
    read.error = prefix(source, number) + why;
    return read;
  }
  stage.numbers = std::move(*numbers);
  auto stars = member_list(record, "star", why);
  if (!stars) {
    read.error = prefix(source, number) + why;
    return read;
  }
  stage.stars = std::move(*stars);
  // Set only after the last member has parsed, so a failed record never exposes a half-filled
  // stage.
  read.stage = std::move(stage);
  return read;
}

Catalogue read_catalogue(const json::Value& document, std::string_view source) {
  Catalogue catalogue;
  const json::Value* sheet = json::member(document, "map");
  if (sheet == nullptr || !sheet->IsArray()) {
    catalogue.error = std::string(source) + ": no \"map\" sheet (an array of stages)";
    return catalogue;
  }
  // A failed record is pushed too, which keeps a record's position equal to its stage number.
  for (rapidjson::SizeType i = 0; i < sheet->Size(); ++i) {
    catalogue.records.push_back(read_stage(*sheet, static_cast<int>(i), source));
  }
  return catalogue;
}

Catalogue read_catalogue_text(std::string_view text, std::string_view source) {
  const json::JsonText read = json::parse_json_text(text);
  if (!read.ok()) {
    Catalogue catalogue;
    catalogue.error = std::string(source) + ": " + read.error;
    return catalogue;
  }
  return read_catalogue(read.document, source);
}

}  // namespace numbox::rules

#pragma once
// The one parse of a data file's JSON text. Nesting deeper than kMaxJsonDepth is refused before
// the parser sees the text: a tree that deep would overflow the stack of every recursive walk
// (copies, comparisons, writes) made of it later.
#include <cstddef>
#include <string>
#include <string_view>

#include "json/rapidjson.h"

namespace numbox::json {

inline constexpr std::size_t kMaxJsonDepth = 64;

struct JsonText {
  Document document;  // null when `error` is set
  std::string error;  // "not JSON (syntax error at byte 12)", "nested deeper than ..."
  bool ok() const { return error.empty(); }
};

// Texts must be valid UTF-8; text after the one top-level value is an error.
JsonText parse_json_text(std::string_view text);

// The member `key` of an object; null for a missing key or a value that is no object. Of a key
// written twice the last counts, as a map filled from the text in order would keep it.
const Value* member(const Value& object, std::string_view key);

// The characters of a text value; empty for a value of any other kind.
std::string_view text_of(const Value& text);

// A value for an error line: a scalar as written, cut short when long; a container by its kind
// only, so a line never carries a whole tree.
std::string json_excerpt(const Value& value);

}  // namespace numbox::json

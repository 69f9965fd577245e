#pragma once
// The one parse of a data file's JSON text. Nesting deeper than kMaxJsonDepth is refused before
// the parser sees the text: a tree that deep would overflow the stack of every recursive walk
// (copies, comparisons, dumps) made of it later.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace numbox::rules {

inline constexpr std::size_t kMaxJsonDepth = 64;

struct JsonText {
  nlohmann::json document;  // null when `error` is set
  std::string error;        // "not JSON (syntax error at byte 12)", "nested deeper than ..."
  bool ok() const { return error.empty(); }
};

JsonText parse_json_text(std::string_view text);

// A value for an error line: a scalar as written, cut short when long; a container by its kind
// only, so a line never carries a whole tree.
std::string json_excerpt(const nlohmann::json& value);

}  // namespace numbox::rules

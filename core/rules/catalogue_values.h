#pragma once
// How catalogue values read: integers as JSON numbers or digit strings, lists as comma text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/rapidjson.h"

namespace numbox::rules {

// An optional sign and decimal digits, blanks around tolerated, within a signed 32-bit int.
std::optional<int> parse_int(std::string_view text);

// The pieces of a comma list, split at every ","; the one split the catalogue's readers use.
std::vector<std::string_view> split_pieces(std::string_view text);

// Split at every ","; every piece must parse, so an empty piece (",," or a trailing ",") fails.
std::optional<std::vector<int>> parse_int_list(std::string_view text);

// Where a comma list fails: the position of the first piece that does not parse, that piece, and
// the text before it, so a checker can say which piece is wrong.
struct ListFault {
  std::size_t piece = 0;
  std::string_view text;
  std::string_view before;
};
std::optional<ListFault> int_list_fault(std::string_view text);

// A scalar rendered as text: a string unchanged, a number in decimal. Nothing for other kinds.
std::optional<std::string> scalar_text(const json::Value& value);

}  // namespace numbox::rules

/*
 * Converts catalogue text to integers, lists and plain text, answering with an empty optional
 * instead of throwing. Lists are split at commas and each piece goes through parse_int, so both
 * share its rules.
 */
#include "core/rules/catalogue_values.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "json/json_text.h"

namespace numbox::rules {

namespace {
bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
}  // namespace

// Accepts blanks around the number and one leading sign: " -7 " gives -7 and "+5" gives 5. Blank
// text, a lone sign, "- 3" and "1.5" give nothing.
std::optional<int> parse_int(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Lets through one more than the largest int, because the sign is applied later and
    // -2147483648 is valid. Stopping here also keeps a long run of digits from overflowing the
    // 64-bit sum.
    if (value > std::int64_t{std::numeric_limits<int>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

// Empty pieces are kept: "1,,2" gives three and empty text gives one. The pieces are views, so the
// caller's text must outlive them.
std::vector<std::string_view> split_pieces(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t offset = 0;
  for (;;) {
    const auto comma = text.find(',', offset);
    pieces.push_back(text.substr(offset, comma == std::string_view::npos ? comma : comma - offset));
    if (comma == std::string_view::npos) return pieces;
    offset = comma + 1;
  }
}

namespace {
// Every piece parsed; on failure it says where, if asked.
std::optional<std::vector<int>> read_int_list(std::string_view text, ListFault* fault) {
  std::vector<int> values;
  std::size_t offset = 0;
  for (const std::string_view piece : split_pieces(text)) {
    const auto value = parse_int(piece);
    if (!value) {
      // For "5,x,7" the fault holds index 1, the piece "x" and the text before it, "5,". Both are
      // views into the caller's text.
      if (fault) *fault = ListFault{values.size(), piece, text.substr(0, offset)};
      return std::nullopt;
    }
    values.push_back(*value);
    offset += piece.size() + 1;
  }
  return values;
}
}  // namespace

std::optional<std::vector<int>> parse_int_list(std::string_view text) {
  return read_int_list(text, nullptr);
}

std::optional<ListFault> int_list_fault(std::string_view text) {
  ListFault fault;
  if (read_int_list(text, &fault)) return std::nullopt;
  return fault;
}

// Whole floats lose their fraction, so 3.0 gives "3", while 2.5 goes to json_excerpt. Null,
// booleans, arrays and objects give nothing.
std::optional<std::string> scalar_text(const json::Value& value) {
  if (value.IsString()) return std::string(json::text_of(value));
  if (value.IsInt64()) return std::to_string(value.GetInt64());
  if (value.IsUint64()) return std::to_string(value.GetUint64());
  if (value.IsDouble()) {
    // A float that holds a whole number renders like the integer it is.
    // Only within the range of int64_t: casting a float beyond it is undefined.
    const double d = value.GetDouble();
    if (std::fabs(d) < 9.0e18 && d == std::trunc(d)) {
      return std::to_string(static_cast<std::int64_t>(d));
    }
    return json::json_excerpt(value);
  }
  return std::nullopt;
}

}  // namespace numbox::rules

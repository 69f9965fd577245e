/*
 * Parses JSON text in up to three passes: a scan that refuses deep nesting, a tree parse that
 * reports failure without throwing, and, for text that fails it, an event parse that finds where.
 * The scan comes first so that no deep tree is ever built.
 */
#include "core/rules/json_text.h"

#include <optional>

namespace numbox::rules {

namespace {

using json = nlohmann::json;

// The byte at which the brackets pass `limit` levels; strings are skipped, so brackets inside
// them do not count. The text need not be valid: the parser judges that afterwards.
std::optional<std::size_t> too_deep_at(std::string_view text, std::size_t limit) {
  std::size_t depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        // The escaped character is skipped with its backslash, so the quote in \" does not end the
        // string.
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 64, the 64th open bracket passes and the 65th returns its zero-based
      // position.
      if (++depth > limit) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // Depth is unsigned, so a stray closing bracket at depth 0 must not lower it, or it would
      // wrap.
      --depth;
    }
  }
  return std::nullopt;
}

// Byte position of the first syntax error, found only once the plain parse has failed.
struct ErrorPosition : nlohmann::json_sax<json> {
  std::size_t position = 0;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t at, const std::string&,
                   const nlohmann::detail::exception&) override {
    // Returning false ends the parse; the handlers above return true to keep it going until then.
    position = at;
    return false;
  }
};

}  // namespace

JsonText parse_json_text(std::string_view text) {
  JsonText read;
  if (const auto at = too_deep_at(text, kMaxJsonDepth)) {
    read.error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels (at byte " +
                 std::to_string(*at) + ")";
    return read;
  }
  read.document = json::parse(text, nullptr, false);
  if (read.document.is_discarded()) {
    read.document = json();
    ErrorPosition where;
    json::sax_parse(text, &where);
    read.error = "not JSON (syntax error at byte " + std::to_string(where.position) + ")";
  }
  return read;
}

std::string json_excerpt(const json& value) {
  constexpr std::size_t kLongest = 40;
  switch (value.type()) {
    case json::value_t::array:
      return "an array of " + std::to_string(value.size());
    case json::value_t::object:
      return "an object";
    default: {
      // Invalid UTF-8 is replaced because the default handler would throw while an error line is
      // being built.
      std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
      // The cut counts bytes, a string's opening quote included: 41 bytes become 40 and three
      // dots.
      if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
      return text;
    }
  }
}

}  // namespace numbox::rules

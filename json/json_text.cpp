#include "json/json_text.h"

#include <optional>

#include "json/json_reader.h"
#include "json/json_write.h"

namespace numbox::json {

namespace {

// The byte at which the brackets pass `limit` levels; strings are skipped, so brackets inside
// them do not count. The text need not be valid: the parser judges that afterwards.
std::optional<std::size_t> too_deep_at(std::string_view text, std::size_t limit) {
  std::size_t depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        // Skips the escaped character, so the quote in \" does not end the string.
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 64, a text of 65 opening brackets is refused at byte 64, the index of the
      // last one.
      if (++depth > limit) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // The check for zero keeps the unsigned depth from wrapping: without it "]][" would be
      // reported as too deep instead of as a syntax error.
      --depth;
    }
  }
  return std::nullopt;
}

}  // namespace

JsonText parse_json_text(std::string_view text) {
  JsonText read;
  if (const auto at = too_deep_at(text, kMaxJsonDepth)) {
    read.error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels (at byte " +
                 std::to_string(*at) + ")";
    return read;
  }
  // The depth refusal above bounds the reader's recursion.
  if (const auto at = read_json(text, read.document)) {
    read.error = "not JSON (syntax error at byte " + std::to_string(*at) + ")";
  }
  return read;
}

const Value* member(const Value& object, std::string_view key) {
  if (!object.IsObject()) return nullptr;
  // The scan goes on after a match, so {"a":1,"a":2} gives the 2. The pointer leads into `object`
  // and is good only as long as that tree is left unchanged.
  const Value* found = nullptr;
  for (const auto& m : object.GetObject()) {
    if (std::string_view(m.name.GetString(), m.name.GetStringLength()) == key) found = &m.value;
  }
  return found;
}

std::string_view text_of(const Value& text) {
  return text.IsString() ? std::string_view(text.GetString(), text.GetStringLength())
                         : std::string_view();
}

std::string json_excerpt(const Value& value) {
  constexpr std::size_t kLongest = 40;
  if (value.IsArray()) return "an array of " + std::to_string(value.Size());
  if (value.IsObject()) return "an object";
  std::string text = write_json(value);
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
  return text;
}

}  // namespace numbox::json

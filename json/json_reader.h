#pragma once
// The JSON reader behind parse_json_text: a small recursive reader of our own (the library's
// reader cost the page some 10 KB) that builds the library's tree. It reads as the library's
// reader did with its encoding check on, to the byte: the same values of the same kinds (an
// integer as int, unsigned, 64-bit or double as it fits; a double by the library's
// normal-precision rule), the same refusals and the same error offsets. Nesting is bounded by the
// caller (kMaxJsonDepth).
#include <cstddef>
#include <optional>
#include <string_view>

#include "json/rapidjson.h"

namespace numbox::json {

// Fills `document` from `text`; on a syntax error returns the byte it lies at (the document is
// then left null).
std::optional<std::size_t> read_json(std::string_view text, Document& document);

}  // namespace numbox::json

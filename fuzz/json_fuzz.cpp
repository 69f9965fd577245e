// The JSON reader against the library's own: the same tree (as the one writer writes it) or the
// same error offset for every text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "json/json_text.h"
#include "json/json_write.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const numbox::json::JsonText ours = numbox::json::parse_json_text(text);
  // Nesting past the limit is refused before either reader would recurse that deep.
  if (ours.error.starts_with("nested")) return 0;
  numbox::json::Document library;
  library.Parse<rapidjson::kParseValidateEncodingFlag>(text.data(), text.size());
  if (library.HasParseError()) {
    const std::string error =
        "not JSON (syntax error at byte " + std::to_string(library.GetErrorOffset()) + ")";
    if (ours.error != error || !ours.document.IsNull()) __builtin_trap();
    return 0;
  }
  using numbox::json::Keys;
  if (!ours.ok() || numbox::json::write_json(ours.document, Keys::AsBuilt) !=
                        numbox::json::write_json(library, Keys::AsBuilt)) {
    __builtin_trap();
  }
  return 0;
}

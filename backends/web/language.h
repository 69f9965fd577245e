#pragma once
// The game's language on the web: "?lang=xx" in the address wins over the browser's language.
#include <string>

namespace web {

// `query` is location.search ("?lang=en&x=1" or empty), `browser` navigator.language ("ko-KR").
// Gives the lower-case two- or three-letter code, "en" when neither names one.
std::string choose_language(const std::string& query, const std::string& browser);

}  // namespace web

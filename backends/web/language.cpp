/*
 * Picks the language code from the page's query, then the browser's tag, then "en". Both sources
 * pass through primary_subtag(), so a malformed lang value counts as missing.
 */
#include "backends/web/language.h"

#include <cctype>
#include <string_view>

namespace web {
namespace {

// The primary subtag of a language tag, lower-cased; empty unless it is 2 or 3 letters.
std::string primary_subtag(std::string_view tag) {
  // "ko-KR" stops at the dash and gives "ko"; "english" has seven letters and gives nothing.
  std::string code;
  for (const char c : tag) {
    if (c == '-' || c == '_') break;
    if (!std::isalpha(static_cast<unsigned char>(c))) return {};
    code += char(std::tolower(static_cast<unsigned char>(c)));
  }
  return code.size() == 2 || code.size() == 3 ? code : std::string();
}

std::string query_value(std::string_view query, std::string_view name) {
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    const std::size_t eq = pair.find('=');
    if (eq != std::string_view::npos && pair.substr(0, eq) == name) {
      return std::string(pair.substr(eq + 1));
    }
    // On the last pair amp is npos, and npos + 1 wraps to 0, so without this the query would never
    // shrink and the loop never end.
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return {};
}

}  // namespace

std::string choose_language(const std::string& query, const std::string& browser) {
  std::string code = primary_subtag(query_value(query, "lang"));
  if (code.empty()) code = primary_subtag(browser);
  return code.empty() ? "en" : code;
}

}  // namespace web

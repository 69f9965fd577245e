#pragma once
// The one answer to "is this device Korean", for everything that asks (the texts, the opening's
// timing, the page's fonts): the language tag's first subtag, in any case, is "ko" or "kor",
// the codes the texts are filed under. "ko-KR" and "ko_KR.UTF-8" are Korean; "kok" (Konkani) and
// "korean" are not.
#include <cctype>
#include <string_view>

namespace numbox {

inline bool is_korean(std::string_view language) {
  const std::string_view code = language.substr(0, language.find_first_of("-_."));
  if (code.size() != 2 && code.size() != 3) return false;
  const char* const korean[] = {"ko", "kor"};
  for (const std::string_view k : korean) {
    if (k.size() != code.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < k.size(); ++i) {
      same = same && std::tolower(static_cast<unsigned char>(code[i])) == k[i];
    }
    if (same) return true;
  }
  return false;
}

}  // namespace numbox

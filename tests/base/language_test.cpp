// The one language rule: the first subtag is "ko" or "kor", in any case, with any region.
#include "base/language.h"

#include <gtest/gtest.h>

namespace {

TEST(Language, KoreanIsKoOrKorWithAnyRegionAndNothingThatMerelyStartsSo) {
  const struct {
    const char* tag;
    bool korean;
  } cases[] = {{"ko", true},      {"kor", true},         {"KO", true},     {"ko-KR", true},
               {"ko_KR", true},   {"ko_KR.UTF-8", true}, {"Kor-kr", true}, {"kok", false},
               {"kok-IN", false}, {"korean", false},     {"k", false},     {"", false},
               {"en", false},     {"ja-JP", false},      {"-ko", false}};
  for (const auto& c : cases) EXPECT_EQ(numbox::is_korean(c.tag), c.korean) << c.tag;
}

}  // namespace

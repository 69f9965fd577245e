#pragma once
// The grade of a cleared stage: 6 points a star plus the allowed steps left over.
#include "core/rules/contact_rule.h"
#include "ui/text_keys.h"

namespace numbox {

// The text key of the grade for `score`; only the top grade keeps the perfect streak going.
constexpr const char* grade_key(int score) {
  if (rules::is_perfect_score(score)) return text::kGradePerfect;
  if (score >= 15) return text::kGradeGreat;
  if (score >= 11) return text::kGradeGood;
  return text::kGradeClear;
}

}  // namespace numbox

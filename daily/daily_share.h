#pragma once
// What a player pastes to friends after the day's stage: the date, the stars, and the moves as a
// row of squares against the allowance. Nothing of the board or the route.
#include <string>

#include "daily/civil_date.h"

namespace numbox::daily {

struct ShareWords {
  std::string heading;  // "numbox daily" in the player's language
  std::string failed;   // the word for a day not cleared
};

std::string share_text(const ShareWords& words, CivilDate date, bool cleared, int stars, int moves,
                       int limit);

}  // namespace numbox::daily

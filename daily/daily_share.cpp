#include "daily/daily_share.h"

#include <algorithm>

namespace numbox::daily {

std::string share_text(const ShareWords& words, CivilDate date, bool cleared, int stars, int moves,
                       int limit) {
  std::string text = words.heading + " " + date_text(date) + "\n";
  if (!cleared) return text + words.failed + "\n";
  for (int i = 0; i < 3; ++i) text += i < stars ? "\u2B50" : "\u2606";
  text += "\n";
  // A square per move of the allowance, filled for the moves the clear took.
  const int shown = std::clamp(limit, 0, 30);
  for (int i = 0; i < shown; ++i) text += i < moves ? "\U0001F7E9" : "\u2B1C";
  text += " " + std::to_string(moves) + "/" + std::to_string(limit) + "\n";
  return text;
}

}  // namespace numbox::daily

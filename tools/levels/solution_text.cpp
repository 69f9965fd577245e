#include "tools/levels/solution_text.h"

#include <cstdio>

namespace numbox::levels {

namespace {

std::string fixed(double value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

}  // namespace

std::string solution_line(int number, const Stage& stage, const Solution& s) {
  std::string line = "stage " + std::to_string(number) + " (" + std::to_string(stage.cols) + "x" +
                     std::to_string(stage.rows) + ", " + std::to_string(stage.move_chance) +
                     " moves): ";
  if (!s.playable) return line + "not playable";
  if (!s.complete) return line + "search stopped after " + std::to_string(s.states) + " states";
  if (!s.solvable) return line + "no clear, " + std::to_string(s.states) + " states";
  line += "fewest " + std::to_string(s.fewest_moves) + " moves, most stars " +
          std::to_string(s.most_stars) + ", best score " + std::to_string(s.best_score) +
          (s.perfect ? " (perfect)" : " (not perfect)") + ", best walk \"" + walk_letters(s.best) +
          "\" (" + std::to_string(s.best.size()) + " moves, " + std::to_string(s.best_stars) +
          " stars), difficulty " + fixed(s.difficulty, 2) + " bits, " + std::to_string(s.states) +
          " states";
  return line;
}

nlohmann::ordered_json solution_json(int number, const Stage& stage, const Solution& s) {
  nlohmann::ordered_json out;
  out["stage"] = number;
  out["movechance"] = stage.move_chance;
  out["playable"] = s.playable;
  out["complete"] = s.complete;
  out["solvable"] = s.solvable;
  out["fewest_moves"] = s.fewest_moves;
  out["most_stars"] = s.most_stars;
  out["best_score"] = s.best_score;
  out["perfect"] = s.perfect;
  out["solution"] = walk_letters(s.best);
  out["solution_moves"] = s.best.size();
  out["solution_stars"] = s.best_stars;
  out["clear_chance"] = s.clear_chance;
  out["perfect_chance"] = s.perfect_chance;
  out["difficulty"] = s.difficulty;
  out["states"] = s.states;
  return out;
}

}  // namespace numbox::levels

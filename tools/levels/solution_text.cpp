/*
 * Turns one solver result into text in two forms, a sentence for a person and a JSON object for
 * programs. The sentence ends early at the first flag that makes the remaining figures
 * meaningless, while the JSON writes its whole set of fields whatever the flags say, so its reader
 * has to look at the flags first. Both spell the best walk through walk_letters and so agree on
 * it.
 */
#include "tools/levels/solution_text.h"

#include <cstdint>
#include <cstdio>

#include "json/json_write.h"

namespace numbox::levels {

namespace {

// std::to_string would print six decimals, so the value goes through snprintf: 3.14159 with 2
// digits gives "3.14". Text longer than the buffer is cut, not overrun.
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
  // Comes before the solvable test because a search that stopped early has not proved that no
  // clear exists.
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

// The object's memory belongs to `a`, so the result must not outlive that allocator.
json::Value solution_json(int number, const Stage& stage, const Solution& s, json::Allocator& a) {
  json::Value out(rapidjson::kObjectType);
  out.AddMember("stage", number, a);
  out.AddMember("movechance", stage.move_chance, a);
  out.AddMember("playable", s.playable, a);
  out.AddMember("complete", s.complete, a);
  out.AddMember("solvable", s.solvable, a);
  out.AddMember("fewest_moves", s.fewest_moves, a);
  out.AddMember("most_stars", s.most_stars, a);
  out.AddMember("best_score", s.best_score, a);
  out.AddMember("perfect", s.perfect, a);
  out.AddMember("solution", json::text(walk_letters(s.best), a), a);
  out.AddMember("solution_moves", static_cast<std::uint64_t>(s.best.size()), a);
  out.AddMember("solution_stars", s.best_stars, a);
  out.AddMember("clear_chance", s.clear_chance, a);
  out.AddMember("perfect_chance", s.perfect_chance, a);
  out.AddMember("difficulty", s.difficulty, a);
  out.AddMember("states", static_cast<std::uint64_t>(s.states), a);
  return out;
}

}  // namespace numbox::levels

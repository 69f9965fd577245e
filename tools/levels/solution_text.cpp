/*
 * Puts solver and catalogue results into words and JSON. solution_line and solution_json take the
 * same stage and solution, but the line stops at the first finding that rules out the rest, while
 * the JSON carries its full set of fields whatever the outcome, so its reader must look at the
 * flags first. figures_text lays out a CatalogueCheck as labelled lines, and effort_text reports a
 * single Effort.
 */
#include "tools/levels/solution_text.h"

#include <cstdint>
#include <cstdio>

#include "json/json_write.h"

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
  // The order of these tests matters: a stopped search may have missed a clear that exists, so
  // complete is tested before solvable, lest the stage be reported as having no clear.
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

// The object's memory comes from the allocator passed in, which must therefore outlive the
// returned value.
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
  // Cast to a fixed-width type, because size_t is not the same integer type on every platform and
  // rapidjson accepts a set list of them.
  out.AddMember("solution_moves", static_cast<std::uint64_t>(s.best.size()), a);
  out.AddMember("solution_stars", s.best_stars, a);
  out.AddMember("clear_chance", s.clear_chance, a);
  out.AddMember("perfect_chance", s.perfect_chance, a);
  out.AddMember("difficulty", s.difficulty, a);
  out.AddMember("states", static_cast<std::uint64_t>(s.states), a);
  return out;
}

std::string effort_text(const Effort& e) {
  std::string text = "effort " + fixed(e.clear_bits, 2) + " bits to clear, " +
                     fixed(e.perfect_bits, 2) + " to perfect";
  // The figures are printed for a stopped search too, so this note is what tells them from
  // finished ones.
  if (!e.complete) text += " (search stopped)";
  return text;
}

std::string figures_text(const CatalogueCheck& check) {
  const CatalogueFigures& t = check.totals;
  const auto n = [](int value) { return std::to_string(value); };
  // Lists appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a chain of "+" here.
  const auto join = [](std::string& list, const std::string& item, const char* separator) {
    if (!list.empty()) list += separator;
    list += item;
  };
  std::string text;
  const auto line = [&](const char* what, const std::string& value) {
    text += "  ";
    text += what;
    text += ": ";
    text += value;
    text += "\n";
  };
  line("stages", n(t.stages));
  line("perfected by the shortest tour of the stars (outside stage 1)", n(t.star_tour_perfects));
  line("perfected by a fewest-move clear (outside stage 1)", n(t.fewest_perfects));
  line("the same board as an earlier stage up to a turn or mirror", n(t.symmetric_repeats));
  line("the same layout and best walk as an earlier stage", n(t.walk_repeats));
  // The limits named in these labels are just text; the counts arrive finished in check.totals, so
  // the two must be kept in step by hand.
  line("40 % or fewer of the cells on any clear", n(t.few_cells_used));
  line("under 60 % of the cells on any clear", n(t.under_min_cells));
  line("allowance 5 or more above the fewest clear, after stage 10", n(t.loose_allowances));
  std::string medians;
  for (double m : t.block_medians) join(medians, fixed(m, 1), " ");
  line("median effort to perfect per block of ten (bits)", medians);
  std::string flat;
  // An entry is the first stage of a block of ten: 11 prints as "11-20".
  for (int first : t.flat_blocks) join(flat, n(first) + "-" + n(first + 9), ", ");
  line("flat blocks (median not above the last)", flat.empty() ? "none" : flat);
  const auto medians_around = neighbour_medians(check.figures);
  std::string spikes = n(static_cast<int>(t.spikes.size()));
  std::string which;
  for (int stage : t.spikes) {
    // Stage numbers start at 1 and vector places at 0, so check.figures must hold the stages in
    // order without gaps; medians_around is read at the same place.
    const auto i = static_cast<std::size_t>(stage - 1);
    std::string item = n(stage);
    item += " (+";
    item += fixed(check.figures[i].effort.perfect_bits - medians_around[i], 1);
    item += ")";
    join(which, item, ", ");
  }
  // With two spikes the value reads like "2: 57 (+2.5), 81 (+3.1)", where 2.5 is an effort of 8.4
  // less a median of 5.9. With none it is a bare "0".
  if (!which.empty()) {
    spikes += ": ";
    spikes += which;
  }
  line("spikes, 2 or more bits over their ten neighbours", spikes);
  return text;
}

}  // namespace numbox::levels

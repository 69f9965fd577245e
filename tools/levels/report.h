#pragma once
// Pictures of a catalogue for a designer: the difficulty curve and a sheet of stage thumbnails.
#include <string>
#include <vector>

#include "core/levels/effort.h"
#include "core/levels/solver.h"
#include "tools/levels/picture.h"

namespace numbox::levels {

struct SolvedStage {
  int number = 0;
  Stage stage;
  Solution solution;
  Effort effort;
};

// Both difficulties over the stage numbers, each to clear and to clear perfectly: above, the
// human effort (bits of positions a methodical player looks at), the highlights marked; below,
// the luck a random player needs; the board size behind both.
Picture curve_picture(const std::vector<SolvedStage>& stages);

// Every stage as the player sees it from above, ten to a row, with its allowance and figures.
Picture thumbnails_picture(const std::vector<SolvedStage>& stages);

std::string report_page(const std::string& file_name, const std::vector<SolvedStage>& stages);

// Writes curve.svg, curve.png, stages.svg, stages.png and index.html into dir (made if missing).
// False, with a reason, when a file cannot be written.
bool write_report(const std::string& dir, const std::string& source,
                  const std::vector<SolvedStage>& stages, std::string& error);

}  // namespace numbox::levels

#pragma once
// Pictures of a catalogue for a designer: the difficulty curve and a sheet of stage thumbnails.
#include <string>
#include <vector>

#include "core/levels/solver.h"
#include "tools/levels/picture.h"

namespace numbox::levels {

struct SolvedStage {
  int number = 0;
  Stage stage;
  Solution solution;
};

// Difficulty (bits of luck a random player needs to clear, and to clear perfectly) over the
// stage numbers, with the board size behind it.
Picture curve_picture(const std::vector<SolvedStage>& stages);

// Every stage as the player sees it from above, ten to a row, with its allowance and figures.
Picture thumbnails_picture(const std::vector<SolvedStage>& stages);

std::string report_page(const std::string& file_name, const std::vector<SolvedStage>& stages);

// Writes curve.svg, curve.png, stages.svg, stages.png and index.html into dir (made if missing).
// False, with a reason, when a file cannot be written.
bool write_report(const std::string& dir, const std::string& source,
                  const std::vector<SolvedStage>& stages, std::string& error);

}  // namespace numbox::levels

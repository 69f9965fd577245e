#pragma once
// Pictures of a catalogue for a designer: the difficulty curve and a sheet of stage thumbnails.
#include <string>
#include <vector>

#include "tools/levels/solver.h"

namespace numbox::levels {

struct SolvedStage {
  int number = 0;
  Stage stage;
  Solution solution;
};

std::string curve_svg(const std::vector<SolvedStage>& stages);
std::string thumbnails_svg(const std::vector<SolvedStage>& stages);
std::string report_page(const std::string& source, const std::vector<SolvedStage>& stages);

// Writes curve.svg, stages.svg and index.html into dir (made if missing). False, with a reason,
// when a file cannot be written.
bool write_report(const std::string& dir, const std::string& source,
                  const std::vector<SolvedStage>& stages, std::string& error);

}  // namespace numbox::levels

#pragma once
// The catalogue's rules beyond reading: a board the game can build, and a fair stage on it.
#include <string>
#include <string_view>
#include <vector>

#include "core/levels/figures.h"
#include "core/levels/solver.h"
#include "core/rules/shape.h"
#include "core/rules/stage.h"

namespace numbox::levels {

// What keeps the game from building the stage as meant, each as "\"field\": what is wrong": the
// game's shape check and the stars that cannot be collected.
std::vector<std::string> shape_faults(const Stage& stage);

// Why a stage that builds is unfair, in the same form: no clear, no perfect grade.
std::vector<std::string> fairness_faults(const Stage& stage, const Solution& solution);

// Every fault of one stage: its shape, then (when it builds) its fairness.
std::vector<std::string> check_stage(const Stage& stage);

// Every fault of a catalogue's text, each line naming the file, the stage and the field: the
// shape and fairness of each stage, then the design rules across them (stars that ask for more
// than the way, cells that matter, a snug allowance, no repeats). Record 0 is never played, so
// only its presence is asked for.
std::vector<std::string> check_catalogue(std::string_view text, std::string_view source);

// The same with the designer's figures of the stages that read (empty when some did not).
struct CatalogueCheck {
  std::vector<std::string> errors;
  std::vector<Stage> stages;
  std::vector<StageFigures> figures;
  CatalogueFigures totals;
};
CatalogueCheck check_catalogue_figures(std::string_view text, std::string_view source);

}  // namespace numbox::levels

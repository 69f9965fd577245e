/*
 * Checks stages in rising order of cost: first their shape, then whether the solver finds a clear
 * and a perfect grade within the allowed moves, then the design of the catalogue as a whole. Each
 * level runs only on what passed the shape check, and faults are collected as texts, empty meaning
 * none.
 */
#include "core/levels/check.h"

#include <algorithm>
#include <cstdint>

#include "core/rules/contact_rule.h"

namespace numbox::levels {

std::vector<std::string> shape_faults(const Stage& stage) {
  std::vector<std::string> faults = rules::shape_faults(stage);
  for (std::string& fault : rules::star_faults(stage)) faults.push_back(std::move(fault));
  return faults;
}

// Gives one fault at most. The incomplete search is tested first because a search cut short proves
// nothing about what is out of reach.
std::vector<std::string> fairness_faults(const Stage& stage, const Solution& solution) {
  std::vector<std::string> faults;
  const std::string allowance = std::to_string(stage.move_chance);
  if (!solution.complete) {
    faults.push_back("\"movechance\": too large to check: the search stopped after " +
                     std::to_string(solution.states) + " states and " +
                     std::to_string(solution.visits) + " visits within " + allowance +
                     " moves, so it is not proved fair");
  } else if (!solution.solvable) {
    faults.push_back("\"movechance\": no clear within " + allowance + " moves");
  } else if (!solution.perfect) {
    faults.push_back("\"movechance\": the perfect grade is out of reach (best score " +
                     std::to_string(solution.best_score) + ", needs 19)");
  }
  return faults;
}

std::vector<std::string> check_stage(const Stage& stage) {
  auto faults = levels::shape_faults(stage);
  // The solver runs only on a stage whose shape has no faults.
  if (faults.empty()) faults = fairness_faults(stage, solve(stage));
  return faults;
}

CatalogueCheck check_catalogue_figures(std::string_view text, std::string_view source) {
  CatalogueCheck out;
  std::vector<std::string>& errors = out.errors;
  const rules::Catalogue catalogue = rules::read_catalogue_text(text, source);
  if (!catalogue.error.empty()) {
    errors.push_back(catalogue.error);
    return out;
  }
  if (catalogue.records.empty()) {
    errors.push_back(std::string(source) + ": \"map\": no records (record 0 and the stages)");
  } else if (catalogue.records.size() == 1) {
    errors.push_back(std::string(source) + ": \"map\": no stages after record 0");
  }
  const auto prefix = [&](std::size_t number) {
    return std::string(source) + ": stage " + std::to_string(number) + ": ";
  };
  bool all_build = true;
  // Starts at 1 because record 0 is not a stage.
  for (std::size_t number = 1; number < catalogue.records.size(); ++number) {
    const auto& read = catalogue.records[number];
    if (!read.stage) {
      errors.push_back(read.error);
      all_build = false;
      continue;
    }
    const auto faults = levels::shape_faults(*read.stage);
    for (const auto& fault : faults) errors.push_back(prefix(number) + fault);
    if (!faults.empty()) {
      all_build = false;
      continue;
    }
    // Both lists grow together, so one index serves a stage and its figures. An unfair stage stays
    // in them; only one that cannot be read or has shape faults is left out.
    out.stages.push_back(*read.stage);
    out.figures.push_back(stage_figures(*read.stage));
    for (const auto& fault : fairness_faults(*read.stage, out.figures.back().solution)) {
      errors.push_back(prefix(number) + fault);
    }
  }
  // A gap would shift the numbering: without stage 3, stage 4 would sit in third place and design
  // faults would name the wrong stage. The lists are emptied and the totals stay unset, while the
  // errors found so far are returned.
  if (!all_build) {
    out.stages.clear();
    out.figures.clear();
    return out;
  }
  for (const auto& [number, fault] : design_faults(out.stages, out.figures)) {
    errors.push_back(prefix(static_cast<std::size_t>(number)) + fault);
  }
  out.totals = catalogue_figures(out.stages, out.figures);
  return out;
}

std::vector<std::string> check_catalogue(std::string_view text, std::string_view source) {
  return check_catalogue_figures(text, source).errors;
}

}  // namespace numbox::levels

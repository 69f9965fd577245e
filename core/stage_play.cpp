/*
 * Carries a swipe through three calls: begin holds the rule's step, enter moves the state to the
 * one at the cell, and complete moves it to the counted one and frees the slot.
 */
#include "core/stage_play.h"

namespace numbox {

void StagePlay::start(rules::Stage stage, std::optional<rules::WalkState> at) {
  stage_ = std::move(stage);
  // Needs stage_ already set, since a fresh walk is built from it.
  now_ = at ? *at : rules::start_walk(stage_);
  bonus_ = 0;
  step_.reset();
  entered_ = false;
}

const rules::Step* StagePlay::begin(rules::Dir dir) {
  if (step_) return nullptr;
  rules::Step step = next(dir);
  if (step.outcome == rules::StepOutcome::Refused) return nullptr;
  step_ = std::move(step);
  entered_ = false;
  return &*step_;
}

bool StagePlay::enter() {
  if (!step_ || entered_) return false;
  entered_ = true;
  now_ = step_->entered;
  return true;
}

bool StagePlay::complete() {
  if (!step_) return false;
  now_ = step_->counted;
  step_.reset();
  return true;
}

}  // namespace numbox

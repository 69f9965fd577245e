#pragma once
// The stage being played as one plain value: its record, the walk over it and the bonus steps,
// changed only by the rule. `start` takes any rules::Stage (the catalogue's record, or one made
// elsewhere); `now` is the stage as it stands and `next(dir)` what one swipe would do to it.
#include <optional>

#include "core/rules/walk.h"

namespace numbox {

class StagePlay {
 public:
  // From the start of the stage, or from a state of a walk over it.
  void start(rules::Stage stage, std::optional<rules::WalkState> at = {});

  const rules::Stage& stage() const { return stage_; }
  const rules::WalkState& now() const { return now_; }
  int bonus() const { return bonus_; }
  // What a swipe would do now; nothing changes.
  rules::Step next(rules::Dir dir) const { return rules::next_step(stage_, now_, dir, bonus_); }

  // A swipe played: the rule's step, held until it is counted. Null when the rule refuses it or
  // a step is still under way.
  const rules::Step* begin(rules::Dir dir);
  // The step under way meets its cell, then completes; each true once per step.
  bool enter();
  bool complete();
  const rules::Step* under_way() const { return step_ ? &*step_ : nullptr; }

  // Granted on top of the allowance; a step under way keeps the count it was asked with.
  void add_bonus() { ++bonus_; }

 private:
  rules::Stage stage_;
  rules::WalkState now_;
  int bonus_ = 0;
  std::optional<rules::Step> step_;
  bool entered_ = false;
};

}  // namespace numbox

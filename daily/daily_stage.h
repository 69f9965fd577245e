#pragma once
// The stage of a day, made on the device from the date alone: the date's text seeds the stage
// designer, at a middle difficulty by the human-effort measure and on a board that fits a phone,
// so every device and build shows the same stage on the same date.
#include <cstdint>

#include "core/levels/generator.h"
#include "daily/civil_date.h"

namespace numbox::daily {

// Positions a methodical player looks at before a perfect clear, in bits.
inline constexpr levels::EffortBand kDailyBand{6.0, 8.0};
// Four across and up to five down: a phone held upright shows it whole, and it is made in a
// millisecond or so (a 5 x 5 limit takes several times longer for no better puzzles).
inline constexpr levels::BoardLimit kDailyBoard{4, 5};

// FNV-1a of "YYYY-MM-DD".
std::uint64_t daily_seed(CivilDate date);
levels::DesignedStage daily_stage(CivilDate date);

}  // namespace numbox::daily

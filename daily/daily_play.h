#pragma once
// The stage of the day as it is played. The title opens it for the device's local day; that day
// stays fixed until the daily ends, so a date change meanwhile keeps the day's stage. Its result
// goes to the daily record alone, never to the progress of the catalogue's stages.
#include <optional>

#include "core/levels/solver.h"
#include "core/rules/stage.h"
#include "engine/world.h"

namespace numbox::daily {

struct DailyPlay {
  bool active = false;  // the stage scene plays the daily, not the catalogue
  int day = -1;         // the day it was opened on
  rules::Stage stage;   // made for `day`
  levels::Solution solution;
  bool practice = false;  // the day's result was already in when it opened
  // The last try's result, once it ends: whether it cleared and whether it counted.
  std::optional<bool> cleared;
  bool counted = false;
};

DailyPlay& daily_play(engine::World& world);

// The device's local day now.
int today(engine::World& world);

// Makes the stage of `day` (kept if it is already made) and marks the daily as played next.
void open_daily(engine::World& world, int day);
// Back to the catalogue's stages.
void close_daily(engine::World& world);

// A try's end: the first result of the day counts and goes to the record; any later one is
// practice. Returns whether it counted.
bool finish_daily(engine::World& world, bool cleared, int stars, int moves, int limit);

}  // namespace numbox::daily

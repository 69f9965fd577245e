/*
 * Takes the daily from opening to result, with one DailyPlay in the game context shared by all the
 * steps. Opening fills it, finishing marks the result, and closing only drops the active flag, so
 * the stage and day remain for a reopening. Whether a result counts is decided by the stored
 * record, not by the practice flag.
 */
#include "daily/daily_play.h"

#include <memory>

#include "context/game_context.h"
#include "daily/civil_date.h"
#include "daily/daily_board.h"
#include "daily/daily_record.h"
#include "daily/daily_stage.h"
#include "daily/daily_store.h"
#include "platform/device.h"
#include "platform/game_services.h"
#include "platform/log.h"

namespace numbox::daily {

DailyPlay& daily_play(engine::World& world) {
  // Held by reference, so the play made on first use stays in the context.
  std::shared_ptr<DailyPlay>& play = game(world).dailyPlay;
  if (!play) play = std::make_shared<DailyPlay>();
  return *play;
}

int today(engine::World& world) {
  const platform::Device* device = world.platform().device;
  if (device == nullptr) return 0;
  const long long now = device->now_seconds();
  return local_day(now, device->utc_offset_seconds(now));
}

void open_daily(engine::World& world, int day) {
  DailyPlay& play = daily_play(world);
  // The same day reuses its stage; the cell count also forces a build when the day matches but no
  // stage exists.
  if (play.day != day || play.stage.cells() == 0) {
    levels::DesignedStage made = daily_stage(date_of_day(day));
    play.stage = std::move(made.stage);
    play.solution = std::move(made.solution);
    play.day = day;
    world.log().plain("daily: the stage of " + date_text(date_of_day(day)) + " is made");
  }
  play.active = true;
  play.practice = played(load_record(world), day);
  play.cleared.reset();
  play.counted = false;
}

void close_daily(engine::World& world) {
  daily_play(world).active = false;
}

bool finish_daily(engine::World& world, bool cleared, int stars, int moves, int limit) {
  DailyPlay& play = daily_play(world);
  const DailyRecord record = load_record(world);
  play.cleared = cleared;
  // Decided before storing: once the record holds this day, the same question answers no.
  play.counted = counts(record, play.day);
  if (play.counted) {
    const DailyRecord next = with_result(record, play.day, cleared, stars, moves, limit);
    store_record(world, next);
    platform::GameServices* services = world.platform().game_services;
    // The record is stored whether or not the player is signed in; the report's outcome is
    // ignored.
    if (services != nullptr && services->signed_in()) {
      services->report_score(kDailyStreakBoard, next.streak, [](bool) {});
    }
  }
  play.practice = true;  // whatever follows today is practice
  return play.counted;
}

}  // namespace numbox::daily

/*
 * Joins the play in memory and the stored record into one JSON object. Until a daily is opened,
 * the date falls back to today and the stage is empty text.
 */
#include "daily/daily_report.h"

#include "core/levels/record_json.h"
#include "core/levels/solver.h"
#include "daily/civil_date.h"
#include "daily/daily_play.h"
#include "daily/daily_record.h"
#include "daily/daily_store.h"

namespace numbox::daily {

json::Value daily_report(engine::World& world, json::Allocator& a) {
  const DailyPlay& play = daily_play(world);
  const DailyRecord record = load_record(world);
  const int day = play.day >= 0 ? play.day : today(world);
  json::Value r(rapidjson::kObjectType);
  r.AddMember("date", json::text(date_text(date_of_day(day)), a), a);
  r.AddMember("stage", json::text(play.stage.cells() > 0 ? levels::record_json(play.stage) : "", a),
              a);
  // The solver's best walk, for tests that play the day through (the screens never show it).
  r.AddMember("walk", json::text(levels::walk_letters(play.solution.best), a), a);
  // Describes the latest try only: reopening the day resets it to false, though the record keeps
  // the result.
  r.AddMember("counted", play.counted, a);
  r.AddMember("result",
              json::text(!play.cleared   ? ""
                         : *play.cleared ? "cleared"
                                         : "failed",
                         a),
              a);
  // Asked for today, not the opened day, so a daily left open past a missed day reports 0.
  r.AddMember("streak", streak_on(record, today(world)), a);
  r.AddMember("bestStreak", record.best_streak, a);
  return r;
}

}  // namespace numbox::daily

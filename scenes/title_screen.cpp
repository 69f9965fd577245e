/*
 * Runs the title's buttons and daily line, and keeps its controls and service pills placed as the
 * text scale or the number of pills changes. start() first clears the daily and replay state, then
 * writes the streak line; PlayGame() and PlayDaily() choose the kind of play before loading the
 * same stage scene. TitleScreen::update() compares the scale and pill count with the last fitted
 * ones and refits on a difference. The refit resizes the pills, and a ControlRow sees their new
 * widths in its own update() and places them again.
 */
#include "scenes/title_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "context/game_context.h"
#include "daily/daily_play.h"
#include "daily/daily_record.h"
#include "daily/daily_store.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"
#include "engine/world.h"
#include "platform/log.h"
#include "scenes/prototype_scene.h"
#include "ui/localization_manager.h"
#include "ui/text_keys.h"

namespace numbox {

namespace {
constexpr float kControlsRise = 100, kRowRise = 112;

float width_of(const engine::GameObject& o) {
  const auto* w = o.get<engine::Widget>();
  return w != nullptr ? w->size().x : 0;
}
float height_of(const engine::GameObject& o) {
  const auto* w = o.get<engine::Widget>();
  return w != nullptr ? w->size().y : 0;
}
}  // namespace

void TitleScreen::start() {
  daily::close_daily(world());    // back on the title, the catalogue's stages are played again
  game(world()).replayStage = 0;  // back on the title, Play plays the next stage
  if (DailyInfo == nullptr) return;
  engine::World& w = world();
  // One reading of the day serves both the streak and the done mark, so they cannot disagree
  // around midnight.
  const int day = daily::today(w);
  const daily::DailyRecord record = daily::load_record(w);
  std::string info = LocalizationManager::G(w, text::kDailyStreak) + " " +
                     std::to_string(daily::streak_on(record, day));
  if (daily::played(record, day)) info += ", " + LocalizationManager::G(w, text::kDailyDone);
  DailyInfo->set_text(info);
}

void TitleScreen::PlayGame() {
  daily::close_daily(world());
  world().load_scene(kStageScene);
}

// The day is read at the press, not taken from start(), so a title left open past midnight opens
// the new day's stage.
void TitleScreen::PlayDaily() {
  daily::open_daily(world(), daily::today(world()));
  world().load_scene(kStageScene);
}

void TitleScreen::GoStageSelect() {
  world().load_scene(kStageSelectScene);
}

void TitleScreen::GoShopScene() {
  world().load_scene(kShopScene);
}

void TitleScreen::update(float) {
  const std::size_t pills = ServiceRow != nullptr ? ServiceRow->children().size() : 0;
  if (world().text_scale() != fitted_for_ || pills != fitted_pills_) fit_text_size();
}

void TitleScreen::fit_text_size() {
  // Noted before the early return: without a ServiceRow the pill count stays 0 on both sides, so
  // update() does not call again each frame.
  fitted_for_ = world().text_scale();
  if (ServiceRow == nullptr || Controls == nullptr) return;
  fitted_pills_ = ServiceRow->children().size();
  auto* controls = Controls->get<engine::UiAnchor>();
  auto* row = ServiceRow->get<engine::UiAnchor>();
  if (controls == nullptr || row == nullptr) return;
  // The built places are taken once. Later fits add the rise to these and not to the current
  // offsets, so repeated fits do not add up and a return to one line restores the layout.
  if (!measured_) {
    measured_ = true;
    controls_at_ = controls->offset;
    row_at_ = row->offset;
    if (DailyInfo != nullptr) info_at_ = DailyInfo->object().local_position();
  }
  // The daily's line hangs from the button over it: a taller line reaches further down.
  if (DailyInfo != nullptr) {
    DailyInfo->object().set_local_position(
        {info_at_.x, info_at_.y - DailyInfo->growth() * 0.5f, info_at_.z});
  }
  // A second line of pills needs the room of one more under the toggles: the controls rise into
  // the space under the tagline, the row's first line a little more, into the gap under them.
  const bool two_lines = fit_title_services(world(), *ServiceRow) > 1;
  controls->offset = {controls_at_.x, controls_at_.y + (two_lines ? kControlsRise : 0)};
  row->offset = {row_at_.x, row_at_.y + (two_lines ? kRowRise : 0)};
  controls->apply();
  row->apply();
}

// A hidden child gives -1 because 0 is a possible width for a shown one; hiding or showing a child
// therefore changes the list.
std::vector<float> ControlRow::widths() const {
  std::vector<float> out;
  for (engine::GameObject* c : object().children())
    out.push_back(c->active_self() ? width_of(*c) : -1);
  return out;
}

// Only widths and visibility are compared. After a change to gap, width or a child's height alone,
// arrange() has to be called directly.
void ControlRow::update(float) {
  if (widths() != laid_out_) arrange();
}

void ControlRow::arrange() {
  std::vector<std::vector<engine::GameObject*>> lines(1);
  std::vector<float> line_widths(1, 0);
  float tallest = 0;
  for (engine::GameObject* c : object().children()) {
    if (!c->active_self()) continue;
    const float w = width_of(*c);
    tallest = std::max(tallest, height_of(*c));
    const float with = line_widths.back() + (lines.back().empty() ? 0 : gap) + w;
    // The first child of a line is taken even when wider than the limit, so no line stays empty.
    // With width 961 and gap 24, two children of 468 need 960 and share a line; a third would need
    // 1452 and starts the next.
    if (width > 0 && !lines.back().empty() && with > width) {
      lines.emplace_back();
      line_widths.push_back(w);
    } else {
      line_widths.back() = with;
    }
    lines.back().push_back(c);
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    float x = -line_widths[i] * 0.5f;
    // The tallest child of all lines sets the step, so lines are evenly spaced: height 150 and gap
    // 24 put the second at -174.
    const float y = -static_cast<float>(i) * (tallest + gap);
    for (engine::GameObject* c : lines[i]) {
      const float w = width_of(*c);
      // Positions are centres while x is a left edge: in a 960 line, two children of 468 start at
      // -480 and 12 and sit at -246 and 246.
      c->set_local_position({x + w * 0.5f, y, 0});
      x += w + gap;
    }
  }
  laid_out_ = widths();
}

}  // namespace numbox

#include "ui/result_layout.h"

#include <algorithm>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "ui/text_room.h"
#include "ui/ui_factory.h"
#include "ui/win_clear_manager.h"

namespace numbox {

namespace {

// A null object still takes up its height and gap in the stack; place() just skips it.
struct Row {
  engine::GameObject* object;
  float height;
};

void resize(engine::GameObject* button, engine::Vec2 size) {
  if (button != nullptr) ui::resize_button(*button, size);
}

void place(engine::GameObject* o, float x, float y) {
  if (o != nullptr) o->set_local_position({x, y, 0});
}

// The small buttons' row: wider with larger text, and then in two lines where three do not fit
// the panel.
struct SmallRow {
  engine::Vec2 button;
  float step;  // centre to centre across
  bool two_lines;
  float height;
};
SmallRow small_rows(const engine::GameObject& win, bool three) {
  const float scale = win.world().text_scale();
  SmallRow r{{ResultLayout::kSmall.x * scale, ResultLayout::kSmall.y},
             ResultLayout::kSmallStep,
             false,
             ResultLayout::kSmall.y};
  if (scale <= 1) return r;
  constexpr float kBetween = 20;
  r.button.x = std::min(r.button.x, (ResultLayout::kWidth - 2 * kBetween) * 0.5f);
  r.step = r.button.x + kBetween;
  r.two_lines = three && 3 * r.button.x + 2 * kBetween > ResultLayout::kWidth - 2 * kBetween;
  if (r.two_lines) r.height = 2 * r.button.y + ResultLayout::kGap;
  return r;
}

// The rows the window shows now, top to bottom, at their heights before any text grows.
std::vector<Row> rows_of(engine::GameObject& win) {
  auto* m = win.get<WinClearManager>();
  if (m == nullptr) return {};
  engine::GameObject* title = m->WinTitle != nullptr ? &m->WinTitle->object() : nullptr;
  engine::GameObject* retry = win.find_child("RetryBtn");
  engine::GameObject* skip = win.find_child("SkipVideoBtn");
  engine::GameObject* low_row = win.find_child("LowRow");
  const bool cleared = m->ClearSet != nullptr && m->ClearSet->active_self();
  const bool failed = m->FailSet != nullptr && m->FailSet->active_self();
  const bool mismatch = failed && m->FailNumSet != nullptr && m->FailNumSet->active_self();

  std::vector<Row> rows{{title, 110}};
  // The day's share stands in the reward's place, a button taller than the gem's line.
  const bool share = m->DailyShareBtn != nullptr && m->DailyShareBtn->active_self();
  if (cleared || failed) rows.push_back({m->PlayRewardSet, share ? ResultLayout::kSmall.y : 80});
  if (cleared) {
    rows.push_back({win.find_child("Stars"), 170});
    rows.push_back({m->ClearLabel != nullptr ? &m->ClearLabel->object() : nullptr, 140});
    // The grade and the streak come later; their room is kept so nothing moves when they do.
    rows.push_back({m->ClearRankLabel != nullptr ? &m->ClearRankLabel->object() : nullptr, 110});
    rows.push_back({m->PerfectNumSet, 150});
    rows.push_back({win.find_child("NextBtn"), ResultLayout::kMain.y});
  } else if (failed) {
    rows.push_back({m->FailWhyLabel != nullptr ? &m->FailWhyLabel->object() : nullptr, 80});
    if (mismatch) rows.push_back({m->FailNumSet, 170});
    rows.push_back({m->FailLabel != nullptr ? &m->FailLabel->object() : nullptr, 140});
    rows.push_back({retry, ResultLayout::kMain.y});
    rows.push_back({skip, ResultLayout::kSecond.y});
  } else {
    rows.push_back({win.find_child("CloseBtn"), ResultLayout::kMain.y});
  }
  rows.push_back({low_row, small_rows(win, !failed).height});
  return rows;
}

float growth_of(const std::vector<Row>& rows) {
  float sum = 0;
  for (const Row& r : rows) {
    if (r.object != nullptr) sum += ui::text_growth(*r.object);
  }
  return sum;
}

}  // namespace

void ResultLayout::update(float) {
  if (growth_of(rows_of(object())) != laid_for_) lay_out();
}

void ResultLayout::lay_out() {
  engine::GameObject& win = object();
  auto* m = win.get<WinClearManager>();
  if (m == nullptr) return;
  engine::GameObject* retry = win.find_child("RetryBtn");
  engine::GameObject* low_row = win.find_child("LowRow");
  const bool failed = m->FailSet != nullptr && m->FailSet->active_self();
  std::vector<Row> rows = rows_of(win);
  laid_for_ = growth_of(rows);
  for (Row& r : rows) {
    if (r.object != nullptr) r.height += ui::text_growth(*r.object);
  }

  float height = 2 * kPadding - kGap;
  for (const Row& r : rows) height += r.height + kGap;
  float top = height * 0.5f - kPadding;
  for (const Row& r : rows) {
    place(r.object, 0, top - r.height * 0.5f);
    top -= r.height + kGap;
  }
  if (engine::GameObject* panel = win.find_child("Panel")) {
    if (auto* s = panel->get<engine::Sprite>()) s->set_size({kWidth, height});
  }

  // Retry leads a failure, the video skip under it; elsewhere Retry stands with the small
  // buttons, which then are three (two over one where they do not fit a line).
  if (low_row == nullptr) return;
  const SmallRow small = small_rows(win, !failed);
  const float low_y = low_row->local_position().y;
  const float line = small.two_lines ? (small.button.y + kGap) * 0.5f : 0;
  resize(low_row->find_child("ShopBtn"), small.button);
  resize(low_row->find_child("HomeBtn"), small.button);
  if (failed) {
    place(low_row->find_child("ShopBtn"), -small.step * 0.5f, 0);
    place(low_row->find_child("HomeBtn"), small.step * 0.5f, 0);
    resize(retry, kMain);
  } else if (small.two_lines) {
    resize(retry, small.button);
    place(retry, -small.step * 0.5f, low_y + line);
    place(low_row->find_child("ShopBtn"), small.step * 0.5f, line);
    place(low_row->find_child("HomeBtn"), 0, -line);
  } else {
    resize(retry, small.button);
    place(retry, -small.step, low_y);
    place(low_row->find_child("ShopBtn"), 0, 0);
    place(low_row->find_child("HomeBtn"), small.step, 0);
  }
}

}  // namespace numbox

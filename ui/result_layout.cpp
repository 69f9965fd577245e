/*
 * Reads which variant is open from the active flags of ClearSet and FailSet, lists that variant's
 * rows with their heights, and stacks them about the window's centre. The list is walked twice, to
 * sum the height and then to place the rows, so a row added to it also makes the panel taller. The
 * small buttons come last because Retry may take its height from the placed LowRow. Many parts are
 * found by name, so the names must match those given in ui/result_window.cpp.
 */
#include "ui/result_layout.h"

#include <vector>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/ui_factory.h"
#include "ui/win_clear_manager.h"

namespace numbox {

namespace {

// A null object still takes up its height and gap in the stack; place() just skips it.
struct Row {
  engine::GameObject* object;
  float height;
};

// The picture, the press area and the caption each hold a size of their own, so all three must
// change together. The font follows the height: 150 gives 63.
void resize(engine::GameObject* button, engine::Vec2 size) {
  if (button == nullptr) return;
  if (auto* face = button->get<engine::Sprite>()) face->set_size(size);
  if (auto* press = button->get<engine::Button>()) press->set_size(size);
  if (engine::GameObject* caption = button->find_child("Caption")) {
    if (auto* l = caption->get<engine::Label>()) {
      l->set_size(ui::caption_box(size));
      l->set_font_size(size.y * 0.42f);
    }
  }
}

void place(engine::GameObject* o, float x, float y) {
  if (o != nullptr) o->set_local_position({x, y, 0});
}

}  // namespace

void ResultLayout::on_enable() {
  auto* m = object().get<WinClearManager>();
  if (m == nullptr) return;
  engine::GameObject& win = object();
  engine::GameObject* title = m->WinTitle != nullptr ? &m->WinTitle->object() : nullptr;
  engine::GameObject* retry = win.find_child("RetryBtn");
  engine::GameObject* skip = win.find_child("SkipVideoBtn");
  engine::GameObject* low_row = win.find_child("LowRow");
  // Neither flag set means the paused variant, which is the last branch below.
  const bool cleared = m->ClearSet != nullptr && m->ClearSet->active_self();
  const bool failed = m->FailSet != nullptr && m->FailSet->active_self();
  const bool mismatch = failed && m->FailNumSet != nullptr && m->FailNumSet->active_self();

  std::vector<Row> rows{{title, 110}};
  if (cleared || failed) rows.push_back({m->PlayRewardSet, 80});
  if (cleared) {
    rows.push_back({win.find_child("Stars"), 170});
    rows.push_back({m->ClearLabel != nullptr ? &m->ClearLabel->object() : nullptr, 140});
    // The grade and the streak come later; their room is kept so nothing moves when they do.
    rows.push_back({m->ClearRankLabel != nullptr ? &m->ClearRankLabel->object() : nullptr, 110});
    rows.push_back({m->PerfectNumSet, 150});
    rows.push_back({win.find_child("NextBtn"), kMain.y});
  } else if (failed) {
    rows.push_back({m->FailWhyLabel != nullptr ? &m->FailWhyLabel->object() : nullptr, 80});
    if (mismatch) rows.push_back({m->FailNumSet, 170});
    rows.push_back({m->FailLabel != nullptr ? &m->FailLabel->object() : nullptr, 140});
    rows.push_back({retry, kMain.y});
    rows.push_back({skip, kSecond.y});
  } else {
    rows.push_back({win.find_child("CloseBtn"), kMain.y});
  }
  rows.push_back({low_row, kSmall.y});

  // Each row below adds a gap after itself, so one gap is taken off for the last row. Paused has
  // rows of 110, 150 and 150: 120 - 28 + 138 + 178 + 178 = 586.
  float height = 2 * kPadding - kGap;
  for (const Row& r : rows) height += r.height + kGap;
  // y grows upwards from the centre, and top is the upper edge of the next row. For the height of
  // 586 it starts at 293 - 60 = 233, which puts the centre of the 110 title at 178 and the next
  // edge at 95.
  float top = height * 0.5f - kPadding;
  for (const Row& r : rows) {
    place(r.object, 0, top - r.height * 0.5f);
    top -= r.height + kGap;
  }
  if (engine::GameObject* panel = win.find_child("Panel")) {
    if (auto* s = panel->get<engine::Sprite>()) s->set_size({kWidth, height});
  }

  // Retry leads a failure, the video skip under it; elsewhere Retry stands with the small
  // buttons, which then are three.
  if (low_row == nullptr) return;
  // Read only after the loop above has placed LowRow; earlier it would give the place from the
  // previous opening.
  const float low_y = low_row->local_position().y;
  // On a failure two buttons share the row, with shop at 145 - 290 = -145 and home at 145.
  // Otherwise shop stands at 0 and home at 290, leaving -290 for Retry.
  const float half = failed ? kSmallStep * 0.5f : 0;
  place(low_row->find_child("ShopBtn"), half - (failed ? kSmallStep : 0), 0);
  place(low_row->find_child("HomeBtn"), half + (failed ? 0 : kSmallStep), 0);
  if (failed) {
    // Set in both branches, because the same button serves every opening and keeps the size of the
    // last one. Its place on a failure was already set as a row.
    resize(retry, kMain);
  } else {
    resize(retry, kSmall);
    place(retry, -kSmallStep, low_y);
  }
}

}  // namespace numbox

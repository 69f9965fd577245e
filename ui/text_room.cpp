/*
 * Measures how much the labels inside a part have grown and spreads a column of parts to make
 * room. text_growth walks a part's tree and sums growth by horizontal position. arrange, run at
 * start and on every update, records the original places and sizes once and lays out from those,
 * so repeated passes don't drift.
 */
#include "ui/text_room.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"

namespace numbox::ui {

namespace {
void column_sums(const engine::GameObject& o, float x, std::map<long, float>& sums) {
  x += o.local_position().x;
  // The key is x rounded to a whole unit, so labels at 0.2 and -0.3 add up in one column while one
  // at 80 has its own.
  if (const auto* l = o.get<engine::Label>()) sums[std::lround(x)] += l->growth();
  for (const engine::GameObject* c : o.children()) {
    if (c->active_self()) column_sums(*c, x, sums);
  }
}
}  // namespace

float text_growth(const engine::GameObject& part) {
  std::map<long, float> sums;
  column_sums(part, -part.local_position().x, sums);
  float most = 0;
  for (const auto& [x, sum] : sums) most = std::max(most, sum);
  return most;
}

void TextColumn::add(engine::GameObject& part) {
  parts_.push_back({&part, part.local_position()});
}

void TextColumn::arrange() {
  if (!measured_) {
    measured_ = true;
    if (stack_children) {
      for (engine::GameObject* c : object().children()) add(*c);
    }
    if (panel != nullptr) panel_size_ = panel->size();
    if (const auto* anchor = object().get<engine::UiAnchor>()) anchor_offset_ = anchor->offset;
  }
  float total = 0;
  for (const Part& p : parts_) {
    if (p.object != nullptr) total += text_growth(*p.object);
  }
  if (total == laid_for_) return;
  laid_for_ = total;
  float above = 0;  // the growth of the parts over this one
  for (const Part& p : parts_) {
    if (p.object == nullptr) continue;
    const float g = text_growth(*p.object);
    // With growths 10 and 20 the total is 30: the first part moves by 15 - 0 - 5 = +10, the second
    // by 15 - 10 - 10 = -5. The column thus gains 15 at each end, matching a panel that grows
    // about its middle.
    p.object->set_local_position({p.at.x, p.at.y + total * 0.5f - above - g * 0.5f, p.at.z});
    above += g;
  }
  if (panel != nullptr) panel->set_size({panel_size_.x, panel_size_.y + total});
  if (auto* anchor = object().get<engine::UiAnchor>(); anchor != nullptr && keep_foot) {
    anchor->offset = {anchor_offset_.x, anchor_offset_.y + total * 0.5f};
    anchor->apply();
  }
}

}  // namespace numbox::ui

#include <algorithm>
#include <string>
#include <vector>

#include "base/pictures.h"
#include "core/game_settings.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "scenes/title_screen.h"
#include "services/screen_services.h"
#include "ui/captioned_button.h"
#include "ui/localization_manager.h"
#include "ui/service_entries.h"
#include "ui/ui_factory.h"

namespace numbox {

namespace {
// 48 dp high on a 360 x 640 phone, and the row inside its safe frame there (984 units wide).
constexpr float kPillHeight = 150;
constexpr float kRowWidth = 960;
constexpr float kGap = 24;
// Each pill has room for its rounded ends and a short word; the rest of the row goes to the
// words by their length, so a long one ("Achievements") keeps its size.
constexpr float kPillBase = 110;
constexpr float kPillMost = 420;

std::size_t characters(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}
}  // namespace

// The same entries as the stage screen's side menu, as pills in a row.
void build_title_services(engine::World& world, engine::GameObject& row) {
  GoogleleaderboardSimple& ranking = add_ranking(world.create("Services"));
  for (MenuEntry& e : service_entries(world, ranking, "")) {
    ui::captioned_button(world, &row, e.name, pictures::kButton, {kPillBase, kPillHeight}, {0, 0},
                         e.text_key, settings(world).palette.ColorMinus)
        .on_click = std::move(e.action);
  }
  if (auto* r = row.get<ControlRow>()) {
    r->gap = kGap;
    r->width = kRowWidth + 1;  // the widths share it out exactly
  }
  fit_title_services(world, row);
}

int fit_title_services(engine::World& world, engine::GameObject& row) {
  std::vector<engine::GameObject*> pills;
  std::vector<std::size_t> lengths;
  for (engine::GameObject* c : row.children()) {
    const engine::GameObject* caption = c->find_child("Caption");
    const auto* words = caption != nullptr ? caption->get<engine::Label>() : nullptr;
    pills.push_back(c);
    lengths.push_back(std::max<std::size_t>(1, characters(words ? words->plain_text() : "")));
  }
  // Larger text takes two lines of pills where there are more than two.
  const float scale = world.text_scale();
  const std::size_t lines = scale > 1 && pills.size() > 2 ? 2 : 1;
  const std::size_t per_line = (pills.size() + lines - 1) / lines;
  for (std::size_t first = 0; first < pills.size(); first += per_line) {
    const std::size_t last = std::min(pills.size(), first + per_line);
    std::size_t total = 0;
    for (std::size_t i = first; i < last; ++i) total += lengths[i];
    const auto n = static_cast<float>(last - first);
    const float per_character = (kRowWidth - kGap * (n - 1) - kPillBase * n) /
                                static_cast<float>(std::max<std::size_t>(total, 1));
    for (std::size_t i = first; i < last; ++i) {
      const float width =
          std::min(kPillMost * scale, kPillBase + per_character * static_cast<float>(lengths[i]));
      ui::resize_button(*pills[i], {width, kPillHeight});
    }
  }
  return static_cast<int>(lines);
}

}  // namespace numbox

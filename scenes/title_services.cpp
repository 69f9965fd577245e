#include <algorithm>
#include <string>
#include <vector>

#include "base/pictures.h"
#include "core/game_settings.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "scenes/title_screen.h"
#include "services/screen_services.h"
#include "ui/captioned_button.h"
#include "ui/localization_manager.h"
#include "ui/service_entries.h"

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
  std::vector<MenuEntry> entries = service_entries(world, ranking, "");
  std::vector<std::size_t> lengths;
  std::size_t total = 0;
  for (const MenuEntry& e : entries) {
    lengths.push_back(
        std::max<std::size_t>(1, characters(LocalizationManager::G(world, e.text_key))));
    total += lengths.back();
  }
  const auto n = static_cast<float>(entries.size());
  const float per_character = (kRowWidth - kGap * (n - 1) - kPillBase * n) /
                              static_cast<float>(std::max<std::size_t>(total, 1));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    MenuEntry& e = entries[i];
    const float width =
        std::min(kPillMost, kPillBase + per_character * static_cast<float>(lengths[i]));
    ui::captioned_button(world, &row, e.name, pictures::kButton, {width, kPillHeight}, {0, 0},
                         e.text_key, settings(world).palette.ColorMinus)
        .on_click = std::move(e.action);
  }
  if (auto* r = row.get<ControlRow>()) r->gap = kGap;
}

}  // namespace numbox

/*
 * Builds the stage select screen and fills its grid. The builder lays out the title, the scrolling
 * list and the Back button, and gives the StageSelect behaviour its cells, view and measures;
 * start then makes a cell for each stage shown, with a button on the open ones only, and scrolls
 * to the stage reached. A tap leaves the chosen number in the game context and loads the stage
 * scene, while Back and the back key both go through GoTitle.
 */
#include "scenes/stage_select_scene.h"

#include <algorithm>
#include <string>

#include "base/pictures.h"
#include "context/game_context.h"
#include "core/game_manager.h"
#include "core/game_settings.h"
#include "core/scene_names.h"
#include "core/sound_cue.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"
#include "scenes/esc_script.h"
#include "ui/captioned_button.h"
#include "ui/localization_ui_label.h"
#include "ui/text_keys.h"
#include "ui/ui_factory.h"

namespace numbox {

namespace {

constexpr engine::Color kLocked{0.86f, 0.84f, 0.81f, 1};
constexpr engine::Color kInk{0.165f, 0.165f, 0.165f, 1};
// Between the title and the Back button, clear of both on the shortest (landscape) screen.
constexpr engine::Vec2 kViewSize{1000, 1340};
constexpr float kViewY = -20;
constexpr engine::Vec2 kCell{240, 250};
// Locked stages shown past the next one, so the grid says there is more to come.
constexpr int kLockedShown = 8;

}  // namespace

int next_stage(engine::World& world) {
  return GameManager::StoredStage(world);
}

// Keeps the stored stage within the catalogue: a stored 101 with 100 stages gives 100. The inner
// max holds the upper bound at 1 or more, since std::clamp needs its bounds in order.
int reached_stage(engine::World& world) {
  const int total = settings(world).TotalStageNum;
  return std::clamp(next_stage(world), 1, std::max(total, 1));
}

void StageSelect::start() {
  engine::World& w = world();
  game(w).replayStage = 0;  // nothing chosen until a tap
  if (Cells == nullptr) return;
  const Palette& p = settings(w).palette;
  const int reached = reached_stage(w);
  // With 100 stages and 12 reached, 20 cells are made; with 96 reached the total caps it at 100.
  const int shown = std::min(settings(w).TotalStageNum, reached + kLockedShown);
  for (int n = 1; n <= shown; ++n) {
    const std::string number = std::to_string(n);
    engine::GameObject& cell = ui::node(w, Cells, "Cell" + number);
    const bool open = n <= reached;
    // This compares with the unclamped next_stage, so once the stored stage lies past the last one
    // no cell gets the door colour.
    const engine::Color tint = !open ? kLocked : n == next_stage(w) ? p.ColorDoor : p.ColorPlayer;
    if (open) {
      engine::Button& b = ui::button(w, &cell, "StageItem" + number, pictures::kButton,
                                     {kCell.x - 24, kCell.y - 24}, {0, 0}, {}, tint);
      // The handler keeps the object's id and looks it up at each tap, so a tap after the object
      // has gone does nothing.
      b.on_click = [world = &w, self = object().id(), n] {
        if (engine::GameObject* o = world->resolve(self)) {
          if (auto* select = o->get<StageSelect>()) select->Play(n);
        }
      };
      // The keys start from the stage reached.
      b.focus_on_arrival = n == reached;
    } else {
      ui::picture(w, &cell, "LockedItem" + number, pictures::kButton, {kCell.x - 24, kCell.y - 24},
                  {0, 0}, tint);
    }
    engine::Label& label = ui::label(w, &cell, "Number", number, 84, {0, 30}, {200, 0});
    label.set_bold(true);
    label.set_color(open ? kInk : engine::Color{0.45f, 0.44f, 0.42f, 1});
    // Locked stages skip the save and show three empty stars.
    const int best = open ? saves(w).get(keys::kBestStar(n)) : 0;
    for (int s = 0; s < 3; ++s) {
      const bool lit = s < best;
      ui::picture(w, &cell, "Star" + std::to_string(s + 1),
                  lit ? pictures::kStar : pictures::kStarEmpty, {56, 56},
                  {static_cast<float>(s - 1) * 62, -62},
                  lit ? p.ColorStar : engine::Color{1, 1, 1, 1});
    }
  }
  // Needs every cell in place, so it follows the loop.
  if (auto* grid = Cells->get<engine::Grid>()) grid->reposition();
  // Rounds up so that a part-filled last row counts: 20 cells in 4 columns make 5 rows, 21 make 6.
  // Columns must not be 0.
  const int rows = (shown + Columns - 1) / Columns;
  if (View != nullptr) {
    View->content_height = static_cast<float>(rows) * CellHeight;
    // The next stage in sight: the rows above it scrolled past.
    const int row = (reached - 1) / Columns;
    // Rows count from 0, and two rows above the reached one stay in view. Stage 30 in 4 columns is
    // in row 7, so with cells 250 high the view scrolls to 1250; rows 0 to 2 give 0.
    View->scroll_to(std::max(0.0f, static_cast<float>(row - 2) * CellHeight));
  }
  ui::stack(*Cells, 0);
}

void StageSelect::Play(int stage) {
  engine::World& w = world();
  play_sound(w, platform::Sound::StageSelect);
  // Set before the load is requested; the next visit's start clears it.
  game(w).replayStage = stage;
  w.load_scene(kStageScene);
}

void StageSelect::GoTitle() {
  // Position 0 is the start scene, so the way back passes through its gate.
  world().load_scene(0);
}

void build_stage_select_scene(engine::World& world) {
  const GameSettings& s = settings(world);
  world.begin_build();
  ui::screen_camera(world, 0, true);  // the camera clears to the game's background
  engine::GameObject& root = ui::node(world, nullptr, "UI Root");
  engine::GameObject& top = ui::anchored(world, &root, "TopBar", {0.5f, 1}, {0, -130});
  localize(ui::label(world, &top, "StagesTitle", "", 96, {0, 0}, {700, 0}), text::kStages)
      .set_bold(true);

  engine::GameObject& list = ui::node(world, &root, "StageList", {0, kViewY});
  auto& select = list.add<StageSelect>();
  const ui::ScrollGrid grid = ui::scroll_grid(world, list, kViewSize, kCell, 4);
  // These must be set before start runs: without Cells it makes nothing, and its row arithmetic
  // relies on Columns and CellHeight matching the grid.
  select.Cells = &grid.cells;
  select.View = &grid.view;
  select.CellHeight = kCell.y;
  select.Columns = grid.grid.columns;

  engine::GameObject& bottom = ui::anchored(world, &root, "BottomBar", {0.5f, 0}, {0, 170});
  ui::captioned_button(world, &bottom, "BackBtn", pictures::kButton, {420, 160}, {0, 0},
                       text::kBack, s.palette.ColorMinus)
      .bind(select, &StageSelect::GoTitle);
  root.add<EscScript>().back = [w = &world, id = list.id()] {
    if (engine::GameObject* o = w->resolve(id)) {
      if (auto* shown = o->get<StageSelect>()) shown->GoTitle();
    }
  };
  ui::stack(root, 0);
  world.end_build();
}

}  // namespace numbox

#include "ui/service_screens.h"

#include "base/pictures.h"
#include "core/game_manager.h"
#include "core/game_settings.h"
#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/focus.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "ui/captioned_button.h"
#include "ui/localization_manager.h"
#include "ui/localization_ui_label.h"
#include "ui/text_keys.h"
#include "ui/ui_factory.h"

namespace numbox {

namespace {

constexpr int kScreenDepth = 2000;  // over the result window and the side menu
constexpr engine::Color kGold{1.0f, 0.765f, 0.0f, 1};
constexpr engine::Color kMuted{0.45f, 0.45f, 0.45f, 1};
// The small words of the achievement cells: 5 : 1 and more on a cell's lighter and greyer back.
constexpr engine::Color kCellWord{0.36f, 0.36f, 0.36f, 1};

class ServiceScreen : public engine::Behaviour {
 public:
  ENGINE_KIND(ServiceScreen, engine::Behaviour);
  engine::Vec2 panel{};
  // Narrow screens (and a turn of the phone) shrink the panel to fit the width.
  void update(float) override {
    const engine::Vec2 px = world().screen_size();
    if (px.x == fitted_for_.x && px.y == fitted_for_.y) return;
    fitted_for_ = px;
    const float width = engine::kUiHeight * px.x / (px.y > 0 ? px.y : 1);
    const float room = width * 0.94f / panel.x;
    const float s = room < 1 ? room : 1;
    object().set_local_scale({s, s, 1});
  }
  void Close() {
    world().remove(object());
    closed_ = true;
  }
  void on_destroy() override {
    if (closed_) cover_board(world(), GameManager::Cover::ServiceScreen, false);
  }

 private:
  bool closed_ = false;
  engine::Vec2 fitted_for_{};
};

engine::Label& bold(engine::Label& l) {
  l.set_bold(true);
  return l;
}

// The dimmed backdrop that takes every tap off the screen under it, and the panel.
engine::GameObject& frame(engine::World& w, const char* name, engine::Vec2 panel,
                          const char* title_key, ServiceScreen*& screen) {
  // Only one service screen at a time.
  for (const char* other : {kRankingScreen, kAchievementScreen}) {
    if (engine::GameObject* o = w.find(other)) w.remove(*o);
  }
  engine::GameObject& root = ui::node(w, nullptr, name);
  // It keeps the keyboard's focus as a window does; its depth is the trap's.
  root.add<engine::Widget>().set_color({0, 0, 0, 0});
  root.add<engine::FocusTrap>();
  screen = &root.add<ServiceScreen>();
  screen->panel = panel;
  screen->update(0);
  engine::Sprite& dim = ui::picture(w, &root, "ScreenDim", pictures::kWhite, {0, 0}, {0, 0},
                                    {0.239f, 0.239f, 0.239f, 0.6f});
  dim.full_screen = true;
  engine::Button& blocker = dim.object().add<engine::Button>();
  blocker.set_size({8000, 8000});
  blocker.set_color({0, 0, 0, 0});
  blocker.takes_focus = false;
  // Opaque: the screen under it shows only round it, through the backdrop.
  ui::picture(w, &root, "ScreenPanel", pictures::kPanel, panel, {0, 0}, {1, 1, 1, 1});
  bold(localize(ui::label(w, &root, "ScreenTitle", title_key, 84, {0, panel.y * 0.5f - 110},
                          {panel.x - 80, 0}),
                title_key));
  cover_board(w, GameManager::Cover::ServiceScreen, true);
  return root;
}

void close_control(engine::World& w, engine::GameObject& root, ServiceScreen& screen, float y) {
  engine::Button& close =
      ui::captioned_button(w, &root, "ScreenCloseBtn", pictures::kButton, {520, 140}, {0, y},
                           text::kClose, settings(w).palette.ColorDoor);
  close.bind(screen, &ServiceScreen::Close);
  close.focus_on_arrival = true;
}

}  // namespace

void open_ranking_screen(engine::World& world, const std::string& player,
                         const std::vector<BoardRow>& rows) {
  // The panel grows by a row a board, the player's name over them and the close control under.
  const engine::Vec2 panel{920, 560 + 270 * static_cast<float>(rows.size())};
  ServiceScreen* screen = nullptr;
  engine::GameObject& root = frame(world, kRankingScreen, panel, text::kRanking, screen);
  const float top = panel.y * 0.5f;
  engine::Label& name = ui::label(world, &root, "PlayerName", player, 50, {0, top - 220}, {820, 0});
  name.set_color(kMuted);
  // The placeholder account's name is a word of the texts, in the player's language.
  if (player == ServiceSettings{}.localPlayerName) localize(name, text::kPlayerWord);
  float y = top - 380;
  int i = 0;
  for (const BoardRow& row : rows) {
    engine::GameObject& r = ui::node(world, &root, "BoardRow" + std::to_string(i++), {0, y});
    ui::picture(world, &r, "RowBack", pictures::kButton, {820, 230}, {0, 0},
                {0.992f, 0.890f, 0.784f, 1});
    const char* caption = row.board == Board::Stage           ? text::kBoardStage
                          : row.board == Board::PerfectStreak ? text::kBoardPerfect
                                                              : text::kBoardDaily;
    // The board's name over its date, both from one left edge; the best at the right.
    engine::Label& board = ui::label(world, &r, "BoardName", caption, 46, {-130, 50}, {440, 0});
    board.set_align(engine::TextAlign::Left);
    localize(board, caption);
    const std::string best = row.has_record ? std::to_string(row.best) : "-";
    bold(ui::label(world, &r, "BoardBest", best, 110, {250, 0}, {300, 0}));
    engine::Label& date =
        ui::label(world, &r, "BoardDate",
                  row.has_record ? row.date : LocalizationManager::G(world, text::kNoRecord), 40,
                  {-130, -45}, {440, 0});
    date.set_color(kMuted);
    date.set_align(engine::TextAlign::Left);
    y -= 270;
  }
  close_control(world, root, *screen, -panel.y * 0.5f + 130);
  ui::stack(root, kScreenDepth);
}

void open_achievement_screen(engine::World& world, const std::vector<AchievementCell>& cells) {
  const engine::Vec2 panel{980, 1560};
  ServiceScreen* screen = nullptr;
  engine::GameObject& root = frame(world, kAchievementScreen, panel, text::kAchievements, screen);
  int unlocked = 0;
  for (const AchievementCell& c : cells) unlocked += c.unlocked ? 1 : 0;
  ui::label(world, &root, "AchievementCount",
            std::to_string(unlocked) + " / " + std::to_string(cells.size()), 50, {0, 540}, {820, 0})
      .set_color(kMuted);
  constexpr int kColumns = 5;
  // Wide enough for the longer word of the two languages ("스테이지") inside its cell.
  constexpr float kCellW = 184, kCellH = 212;
  const std::string stage_word = LocalizationManager::G(world, text::kStageWord);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const AchievementCell& c = cells[i];
    const float x = (static_cast<float>(i % kColumns) - 2) * kCellW;
    const float y = 395 - static_cast<float>(i / kColumns) * kCellH;
    engine::GameObject& cell =
        ui::node(world, &root, "Achievement" + std::to_string(c.stage), {x, y});
    engine::Sprite& back = ui::picture(
        world, &cell, "CellBack", pictures::kButton, {kCellW - 16, kCellH - 16}, {0, 0},
        c.unlocked ? engine::Color{1.0f, 0.953f, 0.812f, 1} : engine::Color{0.9f, 0.9f, 0.9f, 1});
    // The star, the stage and its word in three bands, the word as large as the game's
    // smallest texts: a phone's player reads it at a third of a pixel a unit.
    ui::picture(world, &cell, "CellStar", c.unlocked ? pictures::kStar : pictures::kStarEmpty,
                {60, 60}, {0, 56}, c.unlocked ? kGold : engine::Color{1, 1, 1, 1});
    bold(ui::label(world, &cell, "CellStage", std::to_string(c.stage), 48, {0, 0},
                   {kCellW - 20, 0}));
    ui::label(world, &cell, "CellWord", stage_word, 36, {0, -54}, {kCellW - 32, 0})
        .set_color(kCellWord);
    // Locked ones have a grey back and an empty star, dimmed; their words stay as legible.
    constexpr float kLocked = 0.6f;
    if (!c.unlocked) {
      back.set_alpha(kLocked);
      if (engine::GameObject* star = cell.find_child("CellStar")) {
        star->get<engine::Widget>()->set_alpha(kLocked);
      }
    }
  }
  close_control(world, root, *screen, -panel.y * 0.5f + 120);
  ui::stack(root, kScreenDepth);
}

}  // namespace numbox

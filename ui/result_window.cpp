#include "ui/result_window.h"

#include <string>

#include "core/game_manager.h"
#include "core/game_settings.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "ui/text_keys.h"
#include "ui/captioned_button.h"
#include "ui/localization_ui_label.h"
#include "ui/pictures.h"
#include "ui/star_view.h"
#include "ui/ui_factory.h"
#include "ui/win_clear_manager.h"

namespace numbox {

namespace {

constexpr engine::Vec2 kPanel{920, 1280};
constexpr engine::Vec2 kWide{640, 150};
constexpr engine::Vec2 kSmall{270, 130};
// Above the lowest fifth of the screen, where swipes begin, so a swipe never presses one.
constexpr float kMainRow = -290, kLowRow = -460;
constexpr engine::Color kGrade{0.88f, 0.45f, 0.16f, 1};

engine::Label& caption(engine::World& w, engine::GameObject* parent, const char* name,
                       const char* key, float size, engine::Vec2 at, engine::Vec2 box = {380, 0}) {
  return localize(ui::label(w, parent, name, key, size, at, box), key);
}

engine::Label& bold(engine::Label& l) {
  l.set_bold(true);
  return l;
}

void clear_set(engine::World& w, WinClearManager& m, engine::GameObject& win, GameManager& gm) {
  const Palette& p = settings().palette;
  engine::GameObject& set = ui::node(w, &win, "ClearSet");
  m.ClearSet = &set;
  const float star_x[3] = {-200, 0, 200};
  engine::GameObject** stars[3] = {&m.SpritStar1, &m.SpritStar2, &m.SpritStar3};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    // The middle star stands a little higher, as a podium.
    const engine::Vec2 at{star_x[i], i == 1 ? 280.0f : 255.0f};
    ui::picture(w, &set, "StarSlot" + n, pictures::kStarEmpty, {160, 160}, at);
    engine::Sprite& star =
        ui::picture(w, &set, "WinStar" + n, pictures::kStar, {160, 160}, at, p.ColorStar);
    star.object().add<StarView>();
    star.object().set_active(false);
    *stars[i] = &star.object();
  }
  m.ClearLabel = &ui::label(w, &set, "ClearLabel", "", 52, {0, 110}, {820, 140});
  m.ClearRankLabel = &bold(ui::label(w, &set, "ClearRankLabel", "", 92, {0, 10}, {820, 0}));
  m.ClearRankLabel->set_color(kGrade);
  m.ClearRankLabel->object().set_active(false);

  engine::GameObject& streak = ui::node(w, &set, "PerfectNumSet", {0, -100});
  caption(w, &streak, "StreakCaption", text::kStreak, 40, {-200, 40});
  m.Num_Perfect = &bold(ui::label(w, &streak, "Num_Perfect", "0", 72, {-200, -30}, {300, 0}));
  caption(w, &streak, "BestCaption", text::kBest, 40, {200, 40});
  m.Num_BestPerfect =
      &bold(ui::label(w, &streak, "Num_BestPerfect", "0", 72, {200, -30}, {300, 0}));
  streak.set_active(false);
  m.PerfectNumSet = &streak;

  ui::captioned_button(w, &set, "NextBtn", pictures::kButton, kWide, {0, kMainRow}, text::kNext,
                       p.ColorDoor)
      .bind(gm, &GameManager::NextScene);
}

void fail_set(engine::World& w, WinClearManager& m, engine::GameObject& win, GameManager& gm) {
  const Palette& p = settings().palette;
  engine::GameObject& set = ui::node(w, &win, "FailSet");
  m.FailSet = &set;
  m.FailWhyLabel = &bold(ui::label(w, &set, "FailWhyLabel", "", 60, {0, 230}, {820, 0}));
  engine::GameObject& nums = ui::node(w, &set, "FailNumSet", {0, 70});
  caption(w, &nums, "PlayerCaption", text::kYourNumber, 40, {-200, 50});
  m.Num_P = &bold(ui::label(w, &nums, "Num_P", "", 100, {-200, -30}, {300, 0}));
  caption(w, &nums, "DoorCaption", text::kDoorNumber, 40, {200, 50});
  m.Num_D = &bold(ui::label(w, &nums, "Num_D", "", 100, {200, -30}, {300, 0}));
  m.FailNumSet = &nums;
  m.FailLabel = &ui::label(w, &set, "FailLabel", "", 52, {0, -110}, {820, 140});
  // The video skip; the stage screen binds it to its ads.
  ui::captioned_button(w, &set, "SkipVideoBtn", pictures::kButton, kWide, {0, kMainRow},
                       text::kSkipVideo, p.ColorMinus)
      .bind(gm, &GameManager::NextScene);
}

void pause_set(engine::World& w, WinClearManager& m, engine::GameObject& win, GameManager& gm) {
  const Palette& p = settings().palette;
  engine::GameObject& set = ui::node(w, &win, "PauseSet");
  m.PauseSet = &set;
  ui::captioned_button(w, &set, "CloseBtn", pictures::kButton, kWide, {0, kMainRow}, text::kResume,
                       p.ColorDoor)
      .bind(gm, &GameManager::WinClose);
}

}  // namespace

engine::GameObject& build_result_window(engine::World& world, GameManager& gm,
                                        engine::GameObject& parent) {
  const GameSettings& s = settings();
  const Palette& p = s.palette;
  engine::GameObject& win = ui::node(world, &parent, "WinObj");
  engine::Sprite& dim = ui::picture(world, &win, "Dim", pictures::kWhite, {0, 0}, {0, 0},
                                    {0.239f, 0.239f, 0.239f, 0.5f});
  dim.full_screen = true;
  ui::picture(world, &win, "Panel", pictures::kPanel, kPanel, {0, 0}, {1, 1, 1, 0.95f});

  auto& m = win.add<WinClearManager>();
  m.Star1ViewTime = s.Star1ViewTime;
  m.Star2ViewTime = s.Star2ViewTime;
  m.Star3ViewTime = s.Star3ViewTime;
  m.LankLabelTime = s.LankLabelTime;
  m.PerfectNumSetTime = s.PerfectNumSetTime;
  m.WinTitle = &bold(ui::label(world, &win, "WinTitle", "", 96, {0, 510}, {840, 0}));

  engine::GameObject& reward = ui::node(world, &win, "PlayRewardSet", {0, 400});
  ui::picture(world, &reward, "RewardGem", pictures::kGem, {72, 72}, {-170, 0});
  m.RewardGiftGemNumlbl =
      &ui::label(world, &reward, "RewardGiftGemNumlbl", "", 56, {40, 0}, {380, 0});
  m.PlayRewardSet = &reward;

  clear_set(world, m, win, gm);
  fail_set(world, m, win, gm);
  pause_set(world, m, win, gm);

  // Retry, shop and home stand under every variant.
  ui::captioned_button(world, &win, "RetryBtn", pictures::kButton, kSmall, {-290, kLowRow},
                       text::kRetry, p.ColorPlus)
      .bind(gm, &GameManager::ReloadScene);
  ui::captioned_button(world, &win, "ShopBtn", pictures::kButton, kSmall, {0, kLowRow}, text::kShop,
                       p.ColorStar)
      .bind(gm, &GameManager::GoShopScene);
  ui::captioned_button(world, &win, "HomeBtn", pictures::kButton, kSmall, {290, kLowRow},
                       text::kHome, p.ColorMinus)
      .bind(gm, &GameManager::goMain_manu);

  ui::stack(win, 100);
  win.set_active(false);
  gm.WinObj = &win;
  return win;
}

}  // namespace numbox

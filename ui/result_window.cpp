#include "ui/result_window.h"

#include <string>

#include "base/pictures.h"
#include "core/game_manager.h"
#include "core/game_settings.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "services/screen_services.h"
#include "ui/captioned_button.h"
#include "ui/localization_ui_label.h"
#include "ui/result_layout.h"
#include "ui/star_view.h"
#include "ui/text_keys.h"
#include "ui/text_room.h"
#include "ui/ui_factory.h"
#include "ui/win_clear_manager.h"

namespace numbox {

namespace {

// The panel's height and the rows' places come from the layout, for the variant that opens.
constexpr engine::Vec2 kPanel{ResultLayout::kWidth, 1280};
constexpr engine::Vec2 kWide = ResultLayout::kMain;
constexpr engine::Vec2 kSmall = ResultLayout::kSmall;
// A deep orange: 4.9 : 1 on the panel (the lighter one gave 3.2).
constexpr engine::Color kGrade{0.72f, 0.33f, 0.08f, 1};

// The label is created empty and gets its words from the key. Pairs of captions stand at -200 and
// 200, 400 apart, so the default width of 380 leaves 20 between them.
engine::Label& caption(engine::World& w, engine::GameObject* parent, const char* name,
                       const char* key, float size, engine::Vec2 at, engine::Vec2 box = {380, 0}) {
  return localize(ui::label(w, parent, name, "", size, at, box), key);
}

// Returns the label it was given, so it can wrap the creation and still be stored or have its
// address taken.
engine::Label& bold(engine::Label& l) {
  l.set_bold(true);
  return l;
}

// A caption over its figure at `x`: larger text opens the two apart (their parts, in the order
// made, stacked by a text column once both are there).
engine::GameObject& figure_column(engine::World& w, engine::GameObject& row, const char* name,
                                  float x) {
  engine::GameObject& column = ui::node(w, &row, name, {x, 0});
  column.add<ui::TextColumn>().stack_children = true;
  return column;
}

void clear_set(engine::World& w, WinClearManager& m, engine::GameObject& win, GameManager& gm) {
  const Palette& p = settings(w).palette;
  engine::GameObject& set = ui::node(w, &win, "ClearSet");
  m.ClearSet = &set;
  const float star_x[3] = {-190, 0, 190};
  engine::GameObject** stars[3] = {&m.SpritStar1, &m.SpritStar2, &m.SpritStar3};
  engine::GameObject& row = ui::node(w, &set, "Stars");
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    // The middle star stands a little higher, as a podium.
    const engine::Vec2 at{star_x[i], i == 1 ? 12.0f : -8.0f};
    ui::picture(w, &row, "StarSlot" + n, pictures::kStarEmpty, {150, 150}, at);
    engine::Sprite& star =
        ui::picture(w, &row, "WinStar" + n, pictures::kStar, {150, 150}, at, p.ColorStar);
    star.object().add<StarView>();
    star.object().set_active(false);
    *stars[i] = &star.object();
  }
  m.ClearLabel = &ui::label(w, &set, "ClearLabel", "", 52, {0, 0}, {820, 140});
  m.ClearRankLabel = &bold(ui::label(w, &set, "ClearRankLabel", "", 88, {0, 0}, {820, 0}));
  m.ClearRankLabel->set_color(kGrade);
  m.ClearRankLabel->object().set_active(false);

  engine::GameObject& streak = ui::node(w, &set, "PerfectNumSet");
  engine::GameObject& now = figure_column(w, streak, "StreakColumn", -200);
  caption(w, &now, "StreakCaption", text::kStreak, 40, {0, 42});
  m.Num_Perfect = &bold(ui::label(w, &now, "Num_Perfect", "0", 72, {0, -28}, {300, 0}));
  engine::GameObject& best = figure_column(w, streak, "BestColumn", 200);
  caption(w, &best, "BestCaption", text::kBest, 40, {0, 42});
  m.Num_BestPerfect = &bold(ui::label(w, &best, "Num_BestPerfect", "0", 72, {0, -28}, {300, 0}));
  streak.set_active(false);
  m.PerfectNumSet = &streak;

  engine::Button& next = ui::captioned_button(w, &set, "NextBtn", pictures::kButton, kWide, {},
                                              text::kNext, p.ColorDoor);
  next.bind(gm, &GameManager::NextScene);
  next.focus_on_arrival = true;
  m.NextBtn = &next.object();
}

void fail_set(engine::World& w, WinClearManager& m, engine::GameObject& win, GameManager& gm) {
  const Palette& p = settings(w).palette;
  engine::GameObject& set = ui::node(w, &win, "FailSet");
  m.FailSet = &set;
  m.FailWhyLabel = &bold(ui::label(w, &set, "FailWhyLabel", "", 60, {}, {820, 0}));
  engine::GameObject& nums = ui::node(w, &set, "FailNumSet");
  engine::GameObject& mine = figure_column(w, nums, "PlayerColumn", -200);
  caption(w, &mine, "PlayerCaption", text::kYourNumber, 40, {0, 55});
  m.Num_P = &bold(ui::label(w, &mine, "Num_P", "", 100, {0, -25}, {300, 0}));
  engine::GameObject& door = figure_column(w, nums, "DoorColumn", 200);
  caption(w, &door, "DoorCaption", text::kDoorNumber, 40, {0, 55});
  m.Num_D = &bold(ui::label(w, &door, "Num_D", "", 100, {0, -25}, {300, 0}));
  m.FailNumSet = &nums;
  m.FailLabel = &ui::label(w, &set, "FailLabel", "", 52, {}, {820, 140});
  // The stage skip; the stage screen binds it to its ads. It speaks of a video only where one
  // can ever be shown: elsewhere it skips at once.
  m.SkipBtn =
      &ui::captioned_button(w, &set, "SkipVideoBtn", pictures::kButton, ResultLayout::kSecond, {},
                            ads_can_show(w) ? text::kSkipVideo : text::kSkipStage, p.ColorMinus)
           .object();
  m.SkipBtn->get<engine::Button>()->bind(gm, &GameManager::NextScene);
}

void pause_set(engine::World& w, WinClearManager& m, engine::GameObject& win, GameManager& gm) {
  const Palette& p = settings(w).palette;
  engine::GameObject& set = ui::node(w, &win, "PauseSet");
  m.PauseSet = &set;
  engine::Button& resume = ui::captioned_button(w, &set, "CloseBtn", pictures::kButton, kWide, {},
                                                text::kResume, p.ColorDoor);
  resume.bind(gm, &GameManager::WinClose);
  resume.focus_on_arrival = true;
}

}  // namespace

engine::GameObject& build_result_window(engine::World& world, GameManager& gm,
                                        engine::GameObject& parent) {
  const GameSettings& s = settings(world);
  const Palette& p = s.palette;
  engine::GameObject& win = ui::window(world, &parent, "WinObj");
  ui::picture(world, &win, "Panel", pictures::kPanel, kPanel, {0, 0});

  auto& m = win.add<WinClearManager>();
  m.Star1ViewTime = s.Star1ViewTime;
  m.Star2ViewTime = s.Star2ViewTime;
  m.Star3ViewTime = s.Star3ViewTime;
  m.LankLabelTime = s.LankLabelTime;
  m.PerfectNumSetTime = s.PerfectNumSetTime;
  m.WinTitle = &bold(ui::label(world, &win, "WinTitle", "", 96, {}, {840, 0}));

  engine::GameObject& reward = ui::node(world, &win, "PlayRewardSet");
  ui::picture(world, &reward, "RewardGem", pictures::kGem, {72, 72}, {-170, 0});
  // Read on from the gem at one gap in either language, however long the words.
  // Its box reaches to the panel's margin, so larger text has room to the right.
  m.RewardGiftGemNumlbl =
      &ui::label(world, &reward, "RewardGiftGemNumlbl", "", 56, {150, 0}, {520, 0});
  m.RewardGiftGemNumlbl->set_align(engine::TextAlign::Left);
  m.PlayRewardSet = &reward;
  // The stage of the day pays no gems: its row shares the day's result instead.
  engine::Button& share = ui::captioned_button(world, &reward, "DailyShareBtn", pictures::kButton,
                                               kSmall, {0, 0}, text::kShare, p.ColorDoor);
  share.bind(m, &WinClearManager::ShareDaily);
  m.DailyShareBtn = &share.object();
  m.DailyShareBtn->set_active(false);

  clear_set(world, m, win, gm);
  fail_set(world, m, win, gm);
  pause_set(world, m, win, gm);

  // Retry, shop and home stand under every variant (Retry leads a failure).
  // The first of a window's marked buttons on the screen takes the focus: Next or Resume above
  // Retry, and Retry where it leads a failure.
  engine::Button& retry = ui::captioned_button(world, &win, "RetryBtn", pictures::kButton, kSmall,
                                               {}, text::kRetry, p.ColorPlus);
  retry.bind(gm, &GameManager::ReloadScene);
  retry.focus_on_arrival = true;
  engine::GameObject& low = ui::node(world, &win, "LowRow");
  ui::captioned_button(world, &low, "ShopBtn", pictures::kButton, kSmall, {0, 0}, text::kShop,
                       p.ColorStar)
      .bind(gm, &GameManager::GoShopScene);
  ui::captioned_button(world, &low, "HomeBtn", pictures::kButton, kSmall,
                       {ResultLayout::kSmallStep, 0}, text::kHome, p.ColorMinus)
      .bind(gm, &GameManager::goMain_manu);
  win.add<ResultLayout>();

  ui::stack(win, 100);
  win.set_active(false);
  gm.WinObj = &win;
  return win;
}

}  // namespace numbox

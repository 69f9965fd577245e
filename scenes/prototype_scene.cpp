#include "scenes/prototype_scene.h"

#include "base/pictures.h"
#include "core/board_camera_fit.h"
#include "core/game_manager.h"
#include "core/game_settings.h"
#include "core/map_manager.h"
#include "daily/civil_date.h"
#include "daily/daily_play.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "save/gem_set_controller.h"
#include "scenes/esc_script.h"
#include "scenes/pool.h"
#include "services/ads_orvo_controller.h"
#include "services/googleleaderboard_simple.h"
#include "services/orvo_ads_placement.h"
#include "services/screen_services.h"
#include "ui/captioned_button.h"
#include "ui/gem_counter.h"
#include "ui/hint.h"
#include "ui/lesson_caption.h"
#include "ui/menu_set_controller.h"
#include "ui/pause_button.h"
#include "ui/result_window.h"
#include "ui/service_entries.h"
#include "ui/side_menu.h"
#include "ui/text_keys.h"
#include "ui/ui_factory.h"
#include "ui/ui_manager.h"
#include "ui/wide_layout.h"

namespace numbox {

namespace {

constexpr int kBoardLayer = 0;
constexpr engine::Color kBackground{1.0f, 0.957f, 0.902f, 1};

engine::GameObject& board_camera(engine::World& world) {
  engine::GameObject& holder = world.create("CamPos");
  engine::GameObject& eye = world.create("Main Camera", &holder);
  eye.set_tag("MainCamera");
  const float tilt = settings(world).CameraTilt;
  eye.set_local_rotation({tilt, 0, 0});
  // Back along the view so the board sits well inside the clipping range.
  const float r = tilt * 3.14159265f / 180.0f;
  // The distance to the holder is 20 for any tilt, as the two parts are the sine and cosine of one
  // angle: a tilt of 30 gives y 10 and z about -17.3.
  eye.set_local_position({0, 20.0f * std::sin(r), -20.0f * std::cos(r)});
  auto& camera = eye.add<engine::Camera>();
  // One bit, so this camera draws the board layer alone; that is why the pool and the board are
  // put on kBoardLayer below.
  camera.culling_mask = 1u << kBoardLayer;
  camera.depth = 0;
  camera.clear_color = true;
  camera.background = kBackground;
  eye.add<BoardCameraFit>();
  // The holder is returned, not the camera: moving it carries the camera along with tilt and
  // offset intact.
  return holder;
}

// The gem video under the wallet, where an ads service can ever show one.
void gem_video(engine::World& world, engine::GameObject& wallet_set, OrvoAdsPlacement& placements) {
  if (!ads_can_show(world)) return;
  engine::Button& b =
      ui::captioned_button(world, &wallet_set, "AdGemBtn", pictures::kButton, {240, 96}, {0, -110},
                           text::kGemVideo, settings(world).palette.ColorStar);
  b.bind(placements, &OrvoAdsPlacement::ShowAdRewardGem);
  if (auto* wallet = wallet_set.get<GemSetController>()) wallet->AdGemBtn = &b.object();
}

void hud(engine::World& world, GameManager& gm, engine::GameObject& root,
         const ScreenServices& sv) {
  const Palette& p = settings(world).palette;
  engine::GameObject& top = ui::anchored(world, &root, "TopBar", {0.5f, 1}, {0, -130});
  gm.Hud.currentStageLabel = &ui::label(world, &top, "StageLabel", "", 96, {0, 0}, {400, 0});
  gm.Hud.currentStageLabel->set_bold(true);
  const float star_x[3] = {-100, 0, 100};
  engine::GameObject** filled[3] = {&gm.Hud.SpritStar1, &gm.Hud.SpritStar2, &gm.Hud.SpritStar3};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    ui::picture(world, &top, "StarSlot" + n, pictures::kStarEmpty, {84, 84}, {star_x[i], -110});
    engine::Sprite& star = ui::picture(world, &top, "SpritStar" + n, pictures::kStar, {84, 84},
                                       {star_x[i], -110}, p.ColorStar);
    star.object().set_active(false);
    *filled[i] = &star.object();
  }
  gm.Hud.StageStarLabel = &ui::label(world, &top, "StageStarLabel", "0", 56, {190, -110}, {120, 0});

  engine::GameObject& bottom = ui::anchored(world, &root, "BottomBar", {0.5f, 0}, {0, 200});
  gm.Hud.MoveCounter = &ui::label(world, &bottom, "MoveCounter", "", 120, {0, 0}, {600, 0});
  gm.Hud.MoveCounter->set_bold(true);
  // The idea a stage introduces, in a line over the counter that leaves the board in view.
  engine::Label& lesson = ui::label(world, &bottom, "LessonCaption", "", 40, {0, 145}, {900, 0});
  lesson.object().add<LessonCaption>().counter = gm.Hud.MoveCounter;

  engine::GameObject& skip_anchor = ui::anchored(world, &root, "SkipAnchor", {1, 0}, {-165, 220});
  engine::Button& skip = ui::icon_button(world, &skip_anchor, "AdSkipBtn", 170, p.ColorMinus,
                                         pictures::kSkipIcon, p.TextColorMinus, text::kSkip);
  // A video when one is ready, else a free skip.
  skip.bind(*sv.ads, &AdsOrvoController::ShowRewardedAd_Sikp);
  gm.Hud.AdSkipBtn = &skip.object();

  // The hint under the gems, its price on it; its words for a refusal over the counter.
  // Larger text widens it leftwards, its right end where it stood.
  const float hint_width = 200 * world.text_scale();
  engine::GameObject& hint_anchor =
      ui::anchored(world, &root, "HintAnchor", {1, 1}, {-70 - hint_width * 0.5f, -290});
  auto& hint = hint_anchor.add<HintController>();
  hint.Price = settings(world).HintPrice;
  engine::Button& hint_button = ui::button(world, &hint_anchor, "HintBtn", pictures::kButton,
                                           {hint_width, 150}, {0, 0}, " ", p.ColorStar);
  hint_button.bind(hint, &HintController::ShowHint);
  if (engine::GameObject* caption = hint_button.object().find_child("Caption")) {
    hint.Caption = caption->get<engine::Label>();
  }
  hint.Message = &ui::label(world, &bottom, "HintMessage", "", 48, {0, 150}, {900, 0});
  engine::Button& retry = ui::captioned_button(world, &bottom, "HintRetryBtn", pictures::kButton,
                                               {340, 130}, {0, 250}, text::kRetry, p.ColorPlus);
  retry.bind(gm, &GameManager::ReloadScene);
  hint.RetryBtn = &retry.object();

  gem_video(world, build_gem_counter(world, root), *sv.placements);
  build_pause_button(world, gm, root);
  // Last, so the open menu's backdrop dims the rest of the HUD.
  gm.MenuSet = &build_side_menu(world, gm, root, service_entries(world, *sv.ranking, "Menu"));
}

}  // namespace

void toggle_pause(GameManager& gm) {
  // Only the paused window and the side menu answer the back key (the menu when nothing stands
  // over it); a result or the tutorial stay.
  const bool paused = gm.WindowOn && gm.GameStep == rules::GameStep::None && gm.WinObj != nullptr &&
                      gm.WinObj->active_self();
  MenuSetController* menu = MenuSetController::instance(gm.world());
  if (paused) {
    gm.WinClose();
  } else if (menu != nullptr && menu->MenuOn && gm.CoveredOnlyBy(GameManager::Cover::SideMenu)) {
    menu->MenuClose();
  } else if (!gm.WindowOn && gm.GameStep == rules::GameStep::None) {
    gm.WinOpen();
  }
}

void build_prototype_scene(engine::World& world) {
  const GameSettings& s = settings(world);
  world.begin_build();
  engine::GameObject& holder = board_camera(world);
  ui::screen_camera(world, 1, false);

  // Before the stage controller, so the ads service is set up when the stage start is counted.
  const ScreenServices sv = build_screen_services(world);
  engine::GameObject& managers = world.create("GameManager");
  GameManager& gm = managers.add<GameManager>();
  // The stage of the day, when the title asked for it: played in place of the catalogue's.
  if (const daily::DailyPlay& today = daily::daily_play(world); today.active) {
    gm.GivenStage = today.stage;
    gm.GivenStageTitle = daily::date_text(daily::date_of_day(today.day));
  }
  gm.TotalStageNum = s.TotalStageNum;
  gm.Hud.m_fDuration = s.m_fDuration;
  gm.palette = s.palette;

  engine::Ref<AdsOrvoController> ads(sv.ads);
  gm.AdCheck = [ads] {
    if (AdsOrvoController* a = ads.get()) a->AdCheck();
  };
  engine::Ref<GoogleleaderboardSimple> ranking(sv.ranking);
  gm.Achievement_Stage = [ranking](int stage) {
    if (GoogleleaderboardSimple* r = ranking.get()) r->Achievement_Stage(stage);
  };
  // Effect 0 is the contact burst; a few made in advance cover a quick run of contacts.
  engine::GameObject& effects = world.create("Pool");
  effects.set_layer(kBoardLayer);
  effects.add<Pool>().Objects = {{"Effects/Burst", 4}};

  engine::GameObject& board = world.create("MapManager");
  board.set_layer(kBoardLayer);
  board.add<MapManager>().CamPos = &holder;
  board.set_active(false);
  gm.MapManager = &board;

  engine::GameObject& root = ui::node(world, nullptr, "UI Root");
  engine::GameObject& labels = ui::node(world, &root, "HudUIRoot");
  root.add<UIManager>().HudUIRoot = &labels;
  hud(world, gm, root, sv);
  ui::stack(root, 0);
  auto& wide = root.add<WideLayout>();
  engine::GameObject& bar = *gm.Hud.MoveCounter->object().parent();
  wide.counter = bar.get<engine::UiAnchor>();
  wide.board = holder.get_in_children<BoardCameraFit>();
  if (engine::GameObject* lesson = bar.find_child("LessonCaption")) {
    wide.lesson = lesson->get<engine::Label>();
  }
  gm.TutoWinPos = &ui::node(world, &root, "TutoWinPos");
  engine::GameObject& win = build_result_window(world, gm, root);
  // The failure window's video skip is the same stage skip as the HUD's.
  if (engine::GameObject* skip = win.find_child("SkipVideoBtn")) {
    skip->get<engine::Button>()->bind(*sv.ads, &AdsOrvoController::ShowRewardedAd_Sikp);
  }

  engine::Sprite& fade =
      ui::picture(world, &root, "Fade", pictures::kWhite, {0, 0}, {0, 0}, kBackground);
  fade.full_screen = true;
  fade.set_depth(1000);
  gm.Hud.m_Fade = &fade;
  managers.add<EscScript>().back = [&gm, w = &world, id = managers.id()] {
    if (w->resolve(id) != nullptr) toggle_pause(gm);
  };
  world.end_build();
}

}  // namespace numbox

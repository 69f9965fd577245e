#include "base/pictures.h"
#include "core/game_settings.h"
#include "core/sound_cue.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/mask_effect.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "scenes/decoration.h"
#include "scenes/esc_script.h"
#include "scenes/flow_scenes.h"
#include "scenes/screen_parts.h"
#include "scenes/title_screen.h"
#include "ui/captioned_button.h"
#include "ui/localization_ui_label.h"
#include "ui/on_off_toggle.h"
#include "ui/quit_question.h"
#include "ui/text_keys.h"
#include "ui/ui_factory.h"

namespace numbox {

namespace {

constexpr engine::Vec2 kToggle{160, 160};
constexpr engine::Vec2 kToggleIcon{110, 110};
// The round toggles' row under the Stages, Shop and Daily row: one slot per setting, evenly
// spaced about the middle.
enum class Slot { Sound, Vibration, TextSize, Motion };
constexpr float kToggleRowY = -430;
constexpr float kToggleSlotX[] = {-330, -110, 110, 330};
constexpr engine::Vec2 slot(Slot s) {
  return {kToggleSlotX[static_cast<int>(s)], kToggleRowY};
}

// A round control with two faces, one shown per state of the setting. Sound and vibration
// turned off are drawn red, as a warning that the game is quiet or still; the comfort settings
// are two ordinary choices, whose faces say which is chosen, so both are drawn in ink.
enum class OffFace { Warning, Ordinary };
template <class Toggle>
Toggle& toggle(engine::World& world, engine::GameObject& parent, const char* name, engine::Vec2 at,
               const char* on_name, const char* on_icon, const char* off_name, const char* off_icon,
               void (Toggle::*flip)(), OffFace off_face = OffFace::Warning) {
  engine::Sprite& disc = ui::picture(world, &parent, name, pictures::kRoundButton, kToggle, at);
  auto& t = disc.object().add<Toggle>();
  engine::Button& on =
      ui::button(world, &disc.object(), on_name, on_icon, kToggleIcon, {}, {}, ui::kIconOn);
  engine::Button& off = ui::button(world, &disc.object(), off_name, off_icon, kToggleIcon, {}, {},
                                   off_face == OffFace::Warning ? ui::kIconOff : ui::kIconOn);
  on.bind(t, flip);
  off.bind(t, flip);
  on.set_size(kToggle);
  off.set_size(kToggle);
  t.OnControl = &on.object();
  t.OffControl = &off.object();
  t.needsOpenWindow = false;
  return t;
}

// Blocks rise ten units into places along the bottom and the top corners, behind the controls.
// The bottom ones rest low enough that the biggest keeps under the title's lowest row.
void background(engine::World& world) {
  engine::GameObject& eye = world.create("Bg Camera");
  auto& camera = eye.add<engine::Camera>();
  eye.set_local_position({0, 0, -20});
  camera.orthographic_size = 8;
  camera.culling_mask = 1u << 0;
  camera.depth = 0;
  camera.clear_color = true;
  engine::GameObject& field = world.create("BgProbs");
  const engine::Vec3 places[] = {{-3.7f, -7.35f, 0}, {-1.9f, -7.75f, 1}, {0.0f, -7.45f, 2},
                                 {1.9f, -7.75f, 1},  {3.7f, -7.35f, 0},  {-3.9f, 7.0f, 1},
                                 {3.9f, 7.2f, 1}};
  int n = 0;
  for (const engine::Vec3& at : places) {
    engine::GameObject& start = world.create("StartPoint" + std::to_string(++n), &field);
    start.set_local_position({at.x, at.y - 10, at.z});
    auto& maker = start.add<BgProbMaker>();
    maker.StartPoint = &start;
    for (int i = 0; i < 6; ++i)
      maker.Prob[static_cast<std::size_t>(i)] = "Bg/Prob" + std::to_string(i + 1);
  }
}

}  // namespace

void build_title_scene(engine::World& world) {
  const Palette& p = settings(world).palette;
  world.begin_build();
  background(world);
  // A soft vignette over the finished title.
  ui::screen_camera(world, 1, false).object().add<engine::MaskEffect>();
  engine::GameObject& root = ui::node(world, nullptr, "UI Root");
  auto& title = root.add<TitleScreen>();
  root.add<EntranceSound>().sound = platform::Sound::Title;

  const engine::Vec2 top{0.5f, 1};
  engine::GameObject& head = ui::node(world, &root, "Head", {0, -520}, &top);
  build_mark(world, head, {0, 0}, 1.0f);
  localize(ui::label(world, &head, "Tagline", "", 56, {0, -290}, {900, 0}), text::kTagline);

  const engine::Vec2 middle{0.5f, 0.5f};
  engine::GameObject& centre = ui::node(world, &root, "Controls", {0, -100}, &middle);
  title.Controls = &centre;
  ui::captioned_button(world, &centre, "PlayBtn", pictures::kButton, {520, 200}, {0, 0},
                       text::kPlay, p.ColorDoor)
      .bind(title, &TitleScreen::PlayGame);
  // The stages reached, the shop and the stage of the day in a row under Play; the daily's
  // streak or today's result under it.
  ui::captioned_button(world, &centre, "StagesBtn", pictures::kButton, {300, 150}, {-325, -220},
                       text::kStages, p.ColorPlayer)
      .bind(title, &TitleScreen::GoStageSelect);
  ui::captioned_button(world, &centre, "ShopBtn", pictures::kButton, {300, 150}, {0, -220},
                       text::kShop, p.ColorStar)
      .bind(title, &TitleScreen::GoShopScene);
  ui::captioned_button(world, &centre, "DailyBtn", pictures::kButton, {300, 150}, {325, -220},
                       text::kDaily, p.ColorPlus)
      .bind(title, &TitleScreen::PlayDaily);
  title.DailyInfo = &ui::label(world, &centre, "DailyInfo", "", 36, {325, -318}, {320, 0});
  toggle<SoundOnOff>(world, centre, "SoundToggle", slot(Slot::Sound), "SoundOnBtn",
                     pictures::kSoundOn, "SoundOffBtn", pictures::kSoundOff,
                     &SoundOnOff::SoundOnOffReSet);
  toggle<VibrateOnOff>(world, centre, "VibrateToggle", slot(Slot::Vibration), "VibrateOnBtn",
                       pictures::kVibrateOn, "VibrateOffBtn", pictures::kVibrateOff,
                       &VibrateOnOff::VibrateOnOffReSet);
  toggle<LargeTextOnOff>(world, centre, "TextSizeToggle", slot(Slot::TextSize), "LargeTextOnBtn",
                         pictures::kTextLarge, "LargeTextOffBtn", pictures::kTextSmall,
                         &LargeTextOnOff::LargeTextOnOffReSet, OffFace::Ordinary);
  toggle<MotionOnOff>(world, centre, "MotionToggle", slot(Slot::Motion), "ReduceMotionOnBtn",
                      pictures::kMotionStill, "ReduceMotionOffBtn", pictures::kMotionFull,
                      &MotionOnOff::MotionOnOffReSet, OffFace::Ordinary);

  // The ranking, achievements, share and rate controls under the toggles: on a tall phone they
  // stay with the other controls, clear of the blocks along the bottom.
  engine::GameObject& row = ui::node(world, &root, "ServiceRow", {0, -720}, &middle);
  row.add<ControlRow>();
  title.ServiceRow = &row;
  build_title_services(world, row);

  root.add<EscScript>().back = [w = &world, id = root.id()] {
    if (engine::GameObject* r = w->resolve(id)) ask_to_quit(*w, *r);
  };
  ui::stack(root, 0);
  world.end_build();
}

}  // namespace numbox

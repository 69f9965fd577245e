#include "ui/side_menu.h"

#include "base/pictures.h"
#include "core/game_manager.h"
#include "core/game_settings.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/focus.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "ui/captioned_button.h"
#include "ui/menu_set_controller.h"
#include "ui/on_off_toggle.h"
#include "ui/text_keys.h"
#include "ui/ui_factory.h"

namespace numbox {

namespace {

// 48 dp and more on a 360 x 640 phone (3 UI units a dp there).
constexpr engine::Vec2 kRound{156, 156};
constexpr engine::Vec2 kIcon{104, 104};
// Wide enough that the captions of both languages keep clear of the pills' rounded ends.
constexpr engine::Vec2 kPill{290, 150};
constexpr engine::Vec2 kWidePill{400, 150};  // the second column's longer captions
// With larger text the second column takes what room the narrowest phone leaves at its right.
constexpr float kWidePillRoom = 416;
// Three columns under the menu button: the two toggles, then retry, shop and home, then the
// screen's own entries; three rows, so the open menu ends above the board's room on a phone.
constexpr float kToggles = 40, kColumn = 285, kWideColumn = 655;
constexpr float kRow0 = -180, kRowStep = 170;
// The panel behind the rows, from the button's foot to the last row, both columns and a margin.
constexpr float kPanelMargin = 30;
constexpr float kClosedAngle = 90;
constexpr engine::Color kDisc{1, 1, 1, 1};
// The vibration item's off face greys its disc too.
constexpr engine::Color kDiscOff{0.87f, 0.84f, 0.8f, 1};
constexpr engine::Color kTransparent{1, 1, 1, 0};

engine::GameObject& anchor(engine::World& w, engine::GameObject& menu, const char* name,
                           engine::Vec2 at) {
  return ui::node(w, &menu, name, at);
}

// An item resting folded at `rest`: turned away and transparent until the menu opens.
engine::Sprite& folded(engine::World& w, engine::GameObject& menu, const char* name,
                       const char* picture, engine::Vec2 size, engine::Vec2 rest,
                       engine::Color tint) {
  engine::Sprite& s = ui::picture(w, &menu, name, picture, size, rest, tint);
  s.object().set_local_rotation({0, 0, kClosedAngle});
  s.set_alpha(0);
  return s;
}

// A control over a faded picture: its press area fades with the picture, so a folded item
// cannot be pressed. The icon is drawn smaller than the disc it presses.
engine::Button& press_area(engine::World& w, engine::GameObject& face, const char* name,
                           const char* picture, engine::Color tint) {
  engine::Button& b = ui::button(w, &face, name, picture, kIcon, {0, 0}, {}, tint);
  b.set_size(kRound);
  return b;
}

}  // namespace

engine::GameObject& build_side_menu(engine::World& world, GameManager& gm,
                                    engine::GameObject& parent, std::vector<MenuEntry> extras) {
  const Palette& p = settings(world).palette;
  const engine::Vec2 corner{0, 1};
  engine::GameObject& menu = ui::node(world, &parent, "MenuSet", {130, -140}, &corner);
  // Open, it keeps the focus among its items as a window does; its depth is the trap's.
  menu.add<engine::Widget>().set_color(kTransparent);
  auto& trap = menu.add<engine::FocusTrap>();
  trap.set_enabled(false);
  auto& c = menu.add<MenuSetController>();
  c.Trap = &trap;
  c.DisTime = settings(world).DisTime;

  // The panel behind the rows first, so everything of the menu draws over it; it stands only
  // where the rows do, leaving the board in view. It takes no taps: a stray one would fold the
  // menu and free the board under an open tutorial.
  const float panel_left = kToggles - kRound.x * 0.5f - kPanelMargin;
  const engine::Vec2 wide_pill{world.text_scale() > 1 ? kWidePillRoom : kWidePill.x, kWidePill.y};
  const float wide_column = kWideColumn + (wide_pill.x - kWidePill.x) * 0.5f;
  const float panel_right = wide_column + wide_pill.x * 0.5f + kPanelMargin;
  // Its top under the menu button's middle: the stars beside the button are wholly hidden or
  // wholly seen, never their tips peeking over it.
  const float panel_top = -kRound.y * 0.3f;
  const float panel_bottom = kRow0 - 2 * kRowStep - kPill.y * 0.5f - kPanelMargin;
  engine::Sprite& dis =
      ui::picture(world, &menu, "DisSet", pictures::kPanel,
                  {panel_right - panel_left, panel_top - panel_bottom},
                  {(panel_left + panel_right) * 0.5f, (panel_top + panel_bottom) * 0.5f});
  dis.object().set_active(false);
  c.DisSet = &dis.object();

  // The toggles in a column under the button, the stage's controls beside them.
  const engine::Vec2 rest{kToggles, kRow0};
  c.Pos0 = &anchor(world, menu, "Pos0", rest);
  c.Pos2 = &anchor(world, menu, "Pos2", {kToggles, kRow0 - kRowStep});
  c.Pos1 = &anchor(world, menu, "Pos1", {kColumn, kRow0});
  c.Pos3 = &anchor(world, menu, "Pos3", {kColumn, kRow0 - kRowStep});
  c.Pos4 = &anchor(world, menu, "Pos4", {kColumn, kRow0 - 2 * kRowStep});
  c.Pos0_1 = &anchor(world, menu, "Pos0_1", {0, 18});
  c.Pos0_2 = &anchor(world, menu, "Pos0_2", {0, -18});
  c.Pos5 = &anchor(world, menu, "Pos5", {0, 0});

  engine::Sprite& sound = folded(world, menu, "Item0", pictures::kRoundButton, kRound, rest, kDisc);
  auto& sound_toggle = sound.object().add<SoundOnOff>();
  engine::Button& sound_on =
      press_area(world, sound.object(), "SoundOnBtn", pictures::kSoundOn, ui::kIconOn);
  engine::Button& sound_off =
      press_area(world, sound.object(), "SoundOffBtn", pictures::kSoundOff, ui::kIconOff);
  sound_on.bind(sound_toggle, &SoundOnOff::SoundOnOffReSet);
  sound_off.bind(sound_toggle, &SoundOnOff::SoundOnOffReSet);
  sound_toggle.OnControl = &sound_on.object();
  sound_toggle.OffControl = &sound_off.object();
  c.Item0 = &sound;

  engine::Sprite& retry = folded(world, menu, "Item1", pictures::kButton, kPill, rest, p.ColorPlus);
  ui::captioned_button(world, &retry.object(), "MenuRetryBtn", {}, kPill, {0, 0}, text::kRetry,
                       kTransparent)
      .bind(gm, &GameManager::ReloadScene);
  c.Item1 = &retry;

  // The vibration item only moves and turns; the icon of the setting fades.
  engine::GameObject& vibrate = ui::node(world, &menu, "Item2", rest);
  vibrate.set_local_rotation({0, 0, kClosedAngle});
  auto& vibrate_toggle = vibrate.add<VibrateOnOff>();
  engine::Sprite* icons[2] = {nullptr, nullptr};
  const char* names[2] = {"VibrateOnBtn", "VibrateOffBtn"};
  const char* faces[2] = {pictures::kVibrateOn, pictures::kVibrateOff};
  for (int i = 0; i < 2; ++i) {
    engine::Sprite& disc =
        ui::picture(world, &vibrate, i == 0 ? "Item2_1" : "Item2_2", pictures::kRoundButton, kRound,
                    {0, 0}, i == 0 ? kDisc : kDiscOff);
    // Both start opaque: the menu fades only the icon of the setting, so the other one must
    // be seen at once when a tap swaps them.
    press_area(world, disc.object(), names[i], faces[i], i == 0 ? ui::kIconOn : ui::kIconOff)
        .bind(vibrate_toggle, &VibrateOnOff::VibrateOnOffReSet);
    icons[i] = &disc;
  }
  vibrate_toggle.OnControl = &icons[0]->object();
  vibrate_toggle.OffControl = &icons[1]->object();
  c.Item2 = &vibrate;
  c.Item2_1 = icons[0];
  c.Item2_2 = icons[1];

  engine::Sprite& shop = folded(world, menu, "Item3", pictures::kButton, kPill, rest, p.ColorStar);
  ui::captioned_button(world, &shop.object(), "MenuShopBtn", {}, kPill, {0, 0}, text::kShop,
                       kTransparent)
      .bind(gm, &GameManager::GoShopScene);
  c.Item3 = &shop;

  engine::Sprite& home = folded(world, menu, "Item4", pictures::kButton, kPill, rest, p.ColorMinus);
  ui::captioned_button(world, &home.object(), "MenuHomeBtn", {}, kPill, {0, 0}, text::kHome,
                       kTransparent)
      .bind(gm, &GameManager::goMain_manu);
  c.Item4 = &home;

  // The screen's own entries: a column beside retry, shop and home.
  for (std::size_t i = 0; i < extras.size(); ++i) {
    MenuEntry& e = extras[i];
    const std::string n = std::to_string(i + 1);
    engine::GameObject& at = anchor(world, menu, ("PosExtra" + n).c_str(),
                                    {wide_column, kRow0 - kRowStep * static_cast<float>(i)});
    engine::Sprite& item = folded(world, menu, ("ItemExtra" + n).c_str(), pictures::kButton,
                                  wide_pill, rest, p.ColorDoor);
    ui::captioned_button(world, &item.object(), e.name, {}, wide_pill, {0, 0}, e.text_key,
                         kTransparent)
        .on_click = std::move(e.action);
    c.Extras.push_back({&item, &at});
  }

  // The menu button: a disc under two strokes that cross when the menu is open.
  engine::Button& button =
      ui::button(world, &menu, "MenuBtn", pictures::kRoundButton, kRound, {0, 0}, {}, kDisc);
  button.bind(c, &MenuSetController::BtnMenuClick);
  trap.returns_to = button.object().id();
  const engine::Color ink = ui::kInk;
  const engine::Vec2 stroke{80, 15};
  c.Item5_1 = &ui::picture(world, &menu, "Item5_1", pictures::kMenuStroke, stroke, {0, 18}, ink);
  c.Item5_2 = &ui::picture(world, &menu, "Item5_2", pictures::kMenuStroke, stroke, {0, -18}, ink);

  menu.set_active(false);
  return menu;
}

}  // namespace numbox

#include "shop/shop_scene.h"

#include <algorithm>

#include "base/pictures.h"
#include "core/game_settings.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "shop/shop_controller.h"
#include "shop/shop_item_script.h"
#include "shop/shop_manager.h"
#include "ui/captioned_button.h"
#include "ui/gem_counter.h"
#include "ui/localization_ui_label.h"
#include "ui/text_keys.h"
#include "ui/ui_factory.h"

namespace numbox {

namespace {

constexpr engine::Color kBackground{1.0f, 0.957f, 0.902f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
// Under a locked skin's words: white on it reads at 9 : 1.
constexpr engine::Color kBand{0.3f, 0.3f, 0.3f, 1};

// The list: a view between the title bar and the play button, two entries a row.
constexpr engine::Vec2 kViewSize{1000, 1370};
constexpr float kViewY = 5;
// A cell is 40 units larger than its entry both ways, which makes the gap between entries. Two
// columns take 980 of the view's 1000 units.
constexpr engine::Vec2 kCell{490, 580};
constexpr engine::Vec2 kEntry{450, 540};
constexpr int kColumns = 2;
// Entries draw above the screen's own widgets; the fade above everything.
constexpr int kEntryDepth = 200;
constexpr int kFadeDepth = 1000;

engine::GameObject& shop_item(engine::World& w) {
  const Palette& p = settings(w).palette;
  engine::Button& entry = ui::button(w, nullptr, "ShopItem", pictures::kPanel, kEntry, {0, 0});
  engine::GameObject& root = entry.object();
  auto& item = root.add<ShopItemScript>();
  entry.bind(item, &ShopItemScript::OnClick);

  item.m_sprFrame = &ui::picture(w, &root, "m_sprFrame", pictures::kFrame,
                                 {kEntry.x + 24, kEntry.y + 24}, {0, 0}, p.ColorStar);
  item.m_sprFrame->object().set_active(false);
  item.m_sprIcon = &ui::picture(w, &root, "m_sprIcon", pictures::kWhite, {220, 220}, {0, 140});

  item.m_lblCost = &ui::label(w, &root, "m_lblCost", "", 60, {30, -80}, {220, 0});
  item.m_lblCost->set_bold(true);
  ui::picture(w, &item.m_lblCost->object(), "GemIcon", pictures::kGem, {60, 60}, {-100, 0});

  // 144 units is 48 dp on the narrowest phone.
  engine::Button& buy = ui::captioned_button(w, &root, "BuyBtn", pictures::kButton, {360, 144},
                                             {0, -192}, text::kBuy, p.ColorPlus);
  buy.bind(item, &ShopItemScript::BuySelectItem);
  item.BuyBtn = &buy.object();
  if (engine::GameObject* caption = buy.object().find_child("Caption")) {
    item.lbl_BuyBtn = caption->get<engine::Label>();
  }
  buy.object().set_active(false);

  // Over the whole entry, so a locked skin's taps end here and choose nothing. It covers nothing
  // but the words of the stage the skin waits for: the preview shows, dimmed, with the lock in
  // its corner.
  engine::Button& deem =
      ui::button(w, &root, "DeemBtn", pictures::kPanel, kEntry, {0, 0}, {}, {1, 1, 1, 0});
  ui::picture(w, &deem.object(), "Lock", pictures::kLock, {84, 84}, {170, 215}, ui::kInk);
  // The band and its words widen with larger text, up to the entry's rounded edges; it holds the
  // larger line at its own height, clear of the name over it.
  const float band = std::min(kEntry.x - 24, 420 * w.text_scale());
  ui::picture(w, &deem.object(), "Band", pictures::kButton, {band, 86}, {0, -80}, kBand);
  item.DeemBtn = &deem.object();
  deem.object().set_active(false);

  // Over the cover, so the stage a locked skin waits for reads in white on its band.
  item.m_lblName = &ui::label(w, &root, "m_lblName", "", 52, {0, -2}, {420, 0});
  item.m_lblOpenLv = &ui::label(w, &root, "m_lblOpenLv", "", 50, {0, -80}, {band, 0});
  item.m_lblOpenLv->set_bold(true);
  item.m_lblOpenLv->set_color(kWhite);
  item.m_lblState = &ui::label(w, &root, "m_lblState", "", 52, {0, -80}, {420, 0});
  item.m_lblState->set_bold(true);
  // The skin in use, marked on its preview's top edge.
  engine::Sprite& in_use =
      ui::picture(w, &root, "InUse", pictures::kButton, {230, 72}, {0, 236}, p.ColorDoor);
  engine::Label& in_use_word =
      ui::label(w, &in_use.object(), "InUseWord", "", 40, {0, 0}, {210, 0});
  localize(in_use_word, text::kInUse).set_bold(true);
  item.m_sprInUse = &in_use.object();
  in_use.object().set_active(false);

  ui::stack(root, kEntryDepth);
  return root;
}

}  // namespace

void register_shop_templates(engine::World& world) {
  world.templates().add(kShopItemTemplate, shop_item);
}

void build_shop_scene(engine::World& world) {
  const GameSettings& s = settings(world);
  world.begin_build();
  ui::screen_camera(world, 0, true).background = kBackground;

  engine::GameObject& root = ui::node(world, nullptr, "UI Root");
  engine::GameObject& top = ui::anchored(world, &root, "TopBar", {0.5f, 1}, {0, -130});
  engine::Label& title = ui::label(world, &top, "ShopTitle", "", 96, {0, 0}, {560, 0});
  localize(title, text::kShop).set_bold(true);
  build_gem_counter(world, root);

  engine::GameObject& list = ui::node(world, &root, "ShopList", {0, kViewY});
  auto& controller = list.add<ShopController>();
  const ui::ScrollGrid grid = ui::scroll_grid(world, list, kViewSize, kCell, kColumns);
  controller.m_scrollView = &grid.view;
  controller.m_grid = &grid.grid;
  controller.m_gObjSampleItem = kShopItemTemplate;
  controller.TotalItemNum = s.TotalItemNum;

  engine::GameObject& bottom = ui::anchored(world, &root, "BottomBar", {0.5f, 0}, {0, 170});
  // Larger text widens Home into the room on the right of Play, Play keeping its size.
  const float home_wider = world.text_scale() > 1 ? 60 : 0;
  engine::GameObject& managers = world.create("ShopManager");
  auto& manager = managers.add<ShopManager>();
  manager.m_fDuration = s.ShopFadeDuration;
  engine::Button& play =
      ui::captioned_button(world, &bottom, "GoPlayBtn", pictures::kButton, {520, 170},
                           {150 + home_wider, 0}, text::kPlay, s.palette.ColorDoor);
  play.bind(manager, &ShopManager::GoPlayScene);
  ui::captioned_button(world, &bottom, "HomeBtn", pictures::kButton, {340 + home_wider, 170},
                       {-320 + home_wider * 0.5f, 0}, text::kHome, s.palette.ColorMinus)
      .bind(manager, &ShopManager::GoHome);
  ui::stack(root, 0);

  engine::Sprite& fade =
      ui::picture(world, &root, "Fade", pictures::kWhite, {0, 0}, {0, 0}, kBackground);
  fade.full_screen = true;
  fade.set_depth(kFadeDepth);
  manager.m_Fade = &fade;
  world.end_build();
}

}  // namespace numbox

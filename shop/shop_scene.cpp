#include "shop/shop_scene.h"

#include "base/pictures.h"
#include "core/game_settings.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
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
constexpr engine::Color kDim{0.24f, 0.24f, 0.24f, 0.6f};

// The list: a view between the title bar and the play button, two entries a row.
constexpr engine::Vec2 kViewSize{1000, 1370};
constexpr float kViewY = 5;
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
  item.m_sprIcon = &ui::picture(w, &root, "m_sprIcon", pictures::kWhite, {260, 260}, {0, 115});

  item.m_lblCost = &ui::label(w, &root, "m_lblCost", "", 64, {30, -62}, {220, 0});
  item.m_lblCost->set_bold(true);
  ui::picture(w, &item.m_lblCost->object(), "GemIcon", pictures::kGem, {64, 64}, {-100, 0});

  // 144 units is 48 dp on the narrowest phone.
  engine::Button& buy = ui::captioned_button(w, &root, "BuyBtn", pictures::kButton, {360, 144},
                                             {0, -186}, text::kBuy, p.ColorPlus);
  buy.bind(item, &ShopItemScript::BuySelectItem);
  item.BuyBtn = &buy.object();
  if (engine::GameObject* caption = buy.object().find_child("Caption")) {
    item.lbl_BuyBtn = caption->get<engine::Label>();
  }
  buy.object().set_active(false);

  // Over the whole entry, so a locked skin's taps end here and choose nothing.
  engine::Button& deem =
      ui::button(w, &root, "DeemBtn", pictures::kPanel, kEntry, {0, 0}, {}, kDim);
  ui::picture(w, &deem.object(), "Lock", pictures::kLock, {120, 120}, {0, 115});
  item.DeemBtn = &deem.object();
  deem.object().set_active(false);

  item.m_lblOpenLv = &ui::label(w, &root, "m_lblOpenLv", "", 64, {0, -62}, {300, 0});
  item.m_lblOpenLv->set_bold(true);
  item.m_lblOpenLv->set_color(kWhite);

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
  auto& view = list.add<engine::ScrollView>();
  view.set_size(kViewSize);
  engine::GameObject& content = ui::node(world, &list, "Content");
  view.content = content.id();
  engine::GameObject& cells =
      ui::node(world, &content, "Grid", {0, kViewSize.y * 0.5f - kCell.y * 0.5f});
  auto& grid = cells.add<engine::Grid>();
  grid.columns = kColumns;
  grid.cell = kCell;
  controller.m_scrollView = &view;
  controller.m_grid = &grid;
  controller.m_gObjSampleItem = kShopItemTemplate;
  controller.TotalItemNum = s.TotalItemNum;

  engine::GameObject& bottom = ui::anchored(world, &root, "BottomBar", {0.5f, 0}, {0, 170});
  engine::GameObject& managers = world.create("ShopManager");
  auto& manager = managers.add<ShopManager>();
  manager.m_fDuration = s.ShopFadeDuration;
  engine::Button& play =
      ui::captioned_button(world, &bottom, "GoPlayBtn", pictures::kButton, {520, 170}, {150, 0},
                           text::kPlay, s.palette.ColorDoor);
  play.bind(manager, &ShopManager::GoPlayScene);
  ui::captioned_button(world, &bottom, "HomeBtn", pictures::kButton, {340, 170}, {-320, 0},
                       text::kHome, s.palette.ColorMinus)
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

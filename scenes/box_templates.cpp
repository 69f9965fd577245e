#include "scenes/box_templates.h"

#include "base/pictures.h"
#include "core/character_attribute.h"
#include "core/character_ui.h"
#include "core/game_settings.h"
#include "core/player_controller.h"
#include "core/rules/box_kind.h"
#include "core/swipe_simple_cst.h"
#include "engine/game_object.h"
#include "engine/mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "engine/volume.h"
#include "engine/world.h"
#include "shop/skin_cells.h"
#include "shop/text_color_setting.h"
#include "shop/vorn_shader_color_set.h"
#include "ui/captioned_button.h"
#include "ui/localization_ui_label.h"
#include "ui/text_keys.h"
#include "ui/text_room.h"
#include "ui/ui_factory.h"
#include "ui/win_closed.h"

namespace numbox {

namespace {

// Boxes fill most of a cell so the floor shows between them; the volume is smaller than a cell so
// a step overlaps the box it enters and never a neighbour. Low and a little shorter along the
// rows than across: seen from the camera's tilt, the gap between rows then matches the gap
// between columns.
constexpr engine::Vec3 kBoxSize{0.86f, 0.3f, 0.76f};
constexpr float kTop = kBoxSize.y * 0.5f + 0.01f;
// UI units between the tutorial's panel and the foot of the screen.
constexpr float kTutorialFoot = 56;

engine::MeshRenderer& mesh(engine::GameObject& o, engine::MeshShape shape, engine::Vec3 size,
                           engine::Color color) {
  auto& m = o.add<engine::MeshRenderer>();
  m.shape = shape;
  m.size = size;
  m.set_color(color);
  return m;
}

// A flat picture lying on the box's top face.
engine::GameObject& decal(engine::World& world, engine::GameObject& box, const char* name,
                          const char* picture, engine::Vec3 at, float size,
                          engine::Color tint = {1, 1, 1, 1}) {
  engine::GameObject& o = world.create(name, &box);
  o.set_local_position(at);
  mesh(o, engine::MeshShape::Quad, {size, 0, size}, tint).set_texture(picture, {0, 0}, {1, 1});
  return o;
}

// A box's template and its object are named by its kind.
std::string path_of(rules::BoxKind kind) {
  return std::string(rules::template_of(kind));
}
const char* name_of(rules::BoxKind kind) {
  return rules::tag_of(kind).data();  // the table's tags are literals, so this ends in a NUL
}

// The parts every numbered box has: look, volume, record, contact rules and label. The look is
// a white material tiled to one cell of a skin texture; the skin in use dresses it at start.
engine::GameObject& numbered_box(engine::World& world, const char* name,
                                 ObjectManagerTypes::ObjectType type) {
  engine::GameObject& box = world.create(name);
  engine::MeshRenderer& look = mesh(box, engine::MeshShape::RoundedBox, kBoxSize, {1, 1, 1, 1});
  look.set_texture({}, {0, 0}, {skin::kCellTiling, skin::kCellTiling});
  box.add<VornShaderColorSet>().cubeRender = &look;
  const float edge = settings(world).BoxVolume;
  box.add<engine::BoxVolume>().size = {edge, edge, edge};
  box.add<CharacterAttribute>().ObjectType = type;
  auto& controller = box.add<PlayerController>();
  auto& label = box.add<CharacterUI>();
  engine::GameObject& head = world.create("HeadUpPosition", &box);
  head.set_local_position({0, kTop, 0});
  label.HeadUpPosition = &head;
  (void)controller;
  return box;
}

engine::GameObject& pickup(engine::World& world, const char* name) {
  engine::GameObject& box = numbered_box(world, name, ObjectManagerTypes::ObjectType::Enemy);
  // A badge on the top face's far corner, clear of the digits.
  engine::GameObject& star = decal(world, box, "StarObject", pictures::kStar, {0.37f, kTop, 0.32f},
                                   0.26f, settings(world).palette.ColorStar);
  star.set_active(false);
  box.get<PlayerController>()->StarObject = &star;
  return box;
}

}  // namespace

void register_box_templates(engine::World& world) {
  auto& t = world.templates();
  using rules::BoxKind;
  t.add(path_of(BoxKind::Player), [](engine::World& w) -> engine::GameObject& {
    engine::GameObject& box =
        numbered_box(w, name_of(BoxKind::Player), ObjectManagerTypes::ObjectType::Player);
    // The face along the top of the box, the number under it.
    box.get<PlayerController>()->IconDum =
        &decal(w, box, "IconDum", pictures::kPlayerIcon, {0, kTop, 0.13f}, 0.5f);
    box.find_child("HeadUpPosition")->set_local_position({0, kTop, -0.13f});
    box.add<SwipeSimpleCST>().PMS = settings(w).PMS;
    return box;
  });
  t.add(path_of(BoxKind::Door), [](engine::World& w) -> engine::GameObject& {
    engine::GameObject& box =
        numbered_box(w, name_of(BoxKind::Door), ObjectManagerTypes::ObjectType::Door);
    // A doorway over the whole top, the number standing in it: drawn wider than deep, so its
    // leaf holds the number's box (under half a cell) with room to spare, off the posts.
    engine::GameObject& mark =
        decal(w, box, "DoorMark", pictures::kDoorIcon, {0, kTop, -0.01f}, 0.66f);
    mark.get<engine::MeshRenderer>()->size.x = 0.84f;
    box.find_child("HeadUpPosition")->set_local_position({0, kTop, -0.05f});
    return box;
  });
  t.add(path_of(BoxKind::Plus),
        [](engine::World& w) -> engine::GameObject& { return pickup(w, name_of(BoxKind::Plus)); });
  t.add(path_of(BoxKind::Minus),
        [](engine::World& w) -> engine::GameObject& { return pickup(w, name_of(BoxKind::Minus)); });
  t.add(path_of(BoxKind::Floor), [](engine::World& w) -> engine::GameObject& {
    engine::GameObject& floor = w.create(name_of(BoxKind::Floor));
    engine::GameObject& tile = w.create("Tile", &floor);
    tile.set_local_position({0, -kBoxSize.y * 0.5f - 0.05f, 0});
    mesh(tile, engine::MeshShape::Tile, {0.96f, 0.1f, 0.96f}, settings(w).palette.ColorFloor);
    return floor;
  });
}

void register_ui_templates(engine::World& world) {
  auto& t = world.templates();
  t.add("UIs/NumLabel", [](engine::World& w) -> engine::GameObject& {
    engine::Label& l = ui::label(w, nullptr, "NumLabel", "", 96, {0, 0}, {240, 120});
    l.set_bold(true);
    l.set_depth(10);
    l.object().add<TextColorSetting>();  // takes the tag its box gives it
    return l.object();
  });
  t.add("UIs/Panel_Tutorial", [](engine::World& w) -> engine::GameObject& {
    // At the foot of the screen with no dimmer, over the bottom bar: the board it explains stays
    // in view above it (the stage screen's layout keeps the board clear of it).
    engine::GameObject& root = ui::window(w, nullptr, "Panel_Tutorial", ui::Dimmed::No);
    // As wide as the bottom bar's controls it stands over, so none peeks out at its side.
    engine::Sprite& panel = ui::picture(w, &root, "Panel", pictures::kPanel, {960, 640}, {0, 0});
    root.add<engine::UiAnchor>(engine::Vec2{0.5f, 0}, engine::Vec2{0, kTutorialFoot + 320});
    engine::Label& title = ui::label(w, &root, "TutoTitle", "", 84, {0, 220}, {900, 0});
    localize(title, text::kTutorialTitle).set_bold(true);
    engine::Label& words = ui::label(w, &root, "TutoText", "", 56, {0, 20}, {900, 280});
    localize(words, text::kTutorialText);
    engine::Button& close =
        ui::captioned_button(w, &root, "TutoCloseBtn", pictures::kButton, {420, 150}, {0, -205},
                             text::kOk, settings(w).palette.ColorDoor);
    close.bind(close.object().add<WinClosed>(), &WinClosed::CloseWin);
    close.focus_on_arrival = true;
    // Larger text opens the panel upwards from its foot.
    auto& column = root.add<ui::TextColumn>();
    column.panel = &panel;
    column.keep_foot = true;
    for (engine::GameObject* part : {&title.object(), &words.object(), &close.object()}) {
      column.add(*part);
    }
    ui::stack(root, 100);
    return root;
  });
}

}  // namespace numbox

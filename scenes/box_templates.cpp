#include "scenes/box_templates.h"

#include "core/character_attribute.h"
#include "core/character_ui.h"
#include "core/game_settings.h"
#include "core/player_controller.h"
#include "core/swipe_simple_cst.h"
#include "engine/game_object.h"
#include "engine/mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/volume.h"
#include "engine/world.h"
#include "ui/captioned_button.h"
#include "ui/localization_ui_label.h"
#include "ui/pictures.h"
#include "ui/text_keys.h"
#include "ui/ui_factory.h"
#include "ui/win_closed.h"

namespace numbox {

namespace {

// Boxes fill most of a cell so the floor shows between them; the volume is smaller than a cell so
// a step overlaps the box it enters and never a neighbour.
constexpr engine::Vec3 kBoxSize{0.86f, 0.86f, 0.86f};
constexpr float kTop = kBoxSize.y * 0.5f + 0.01f;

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

// The parts every numbered box has: look, volume, record, contact rules and label.
engine::GameObject& numbered_box(engine::World& world, const char* name, engine::Color color,
                                 ObjectManagerTypes::ObjectType type) {
  engine::GameObject& box = world.create(name);
  mesh(box, engine::MeshShape::RoundedBox, kBoxSize, color);
  const float edge = settings().BoxVolume;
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

engine::GameObject& pickup(engine::World& world, const char* name, engine::Color color) {
  engine::GameObject& box = numbered_box(world, name, color, ObjectManagerTypes::ObjectType::Enemy);
  engine::GameObject& star = decal(world, box, "StarObject", pictures::kStar, {0.24f, kTop, 0.24f},
                                   0.3f, settings().palette.ColorStar);
  star.set_active(false);
  box.get<PlayerController>()->StarObject = &star;
  return box;
}

}  // namespace

void register_box_templates(engine::World& world) {
  auto& t = world.templates();
  t.add("Boxs/Player", [](engine::World& w) -> engine::GameObject& {
    const Palette& p = settings().palette;
    engine::GameObject& box =
        numbered_box(w, "Player", p.ColorPlayer, ObjectManagerTypes::ObjectType::Player);
    box.get<PlayerController>()->IconDum =
        &decal(w, box, "IconDum", pictures::kPlayerIcon, {0, kTop, 0.27f}, 0.3f);
    box.add<SwipeSimpleCST>().PMS = settings().PMS;
    return box;
  });
  t.add("Boxs/Cube_Door", [](engine::World& w) -> engine::GameObject& {
    const Palette& p = settings().palette;
    engine::GameObject& box =
        numbered_box(w, "Door", p.ColorDoor, ObjectManagerTypes::ObjectType::Door);
    decal(w, box, "DoorMark", pictures::kDoorIcon, {0, kTop, 0.27f}, 0.3f);
    return box;
  });
  t.add("Boxs/Cube_Plus", [](engine::World& w) -> engine::GameObject& {
    return pickup(w, "Plus", settings().palette.ColorPlus);
  });
  t.add("Boxs/Cube_Minus", [](engine::World& w) -> engine::GameObject& {
    return pickup(w, "Minus", settings().palette.ColorMinus);
  });
  t.add("Boxs/Cube_Floor", [](engine::World& w) -> engine::GameObject& {
    engine::GameObject& floor = w.create("Floor");
    engine::GameObject& tile = w.create("Tile", &floor);
    tile.set_local_position({0, -kBoxSize.y * 0.5f - 0.05f, 0});
    mesh(tile, engine::MeshShape::Tile, {0.96f, 0.1f, 0.96f}, settings().palette.ColorFloor);
    return floor;
  });
}

void register_ui_templates(engine::World& world) {
  auto& t = world.templates();
  t.add("UIs/NumLabel", [](engine::World& w) -> engine::GameObject& {
    engine::Label& l = ui::label(w, nullptr, "NumLabel", "", 96, {0, 0}, {240, 120});
    l.set_bold(true);
    l.set_depth(10);
    return l.object();
  });
  t.add("UIs/Panel_Tutorial", [](engine::World& w) -> engine::GameObject& {
    engine::GameObject& root = ui::node(w, nullptr, "Panel_Tutorial");
    engine::Sprite& dim =
        ui::picture(w, &root, "Dim", pictures::kWhite, {0, 0}, {0, 0}, {0.24f, 0.24f, 0.24f, 0.5f});
    dim.full_screen = true;
    ui::picture(w, &root, "Panel", pictures::kPanel, {880, 760}, {0, 0}, {1, 1, 1, 0.95f});
    engine::Label& title = ui::label(w, &root, "TutoTitle", "", 84, {0, 260}, {800, 0});
    localize(title, text::kTutorialTitle).set_bold(true);
    localize(ui::label(w, &root, "TutoText", "", 56, {0, 20}, {800, 320}), text::kTutorialText);
    engine::Button& close =
        ui::captioned_button(w, &root, "TutoCloseBtn", pictures::kButton, {420, 140}, {0, -260},
                             text::kOk, settings().palette.ColorDoor);
    close.bind(close.object().add<WinClosed>(), &WinClosed::CloseWin);
    ui::stack(root, 100);
    return root;
  });
}

}  // namespace numbox

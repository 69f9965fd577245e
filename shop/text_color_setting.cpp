/*
 * Picks the colour of one box's number from the selected skin and the palette. start chooses a
 * set, the set fills a NumberColors, and paint applies the one colour that matches the object's
 * tag. The choice is made once at the start, so a later change of skin needs another call.
 */
#include "shop/text_color_setting.h"

#include "core/rules/box_kind.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "shop/box_palette.h"

namespace numbox {

namespace {
struct NumberColors {
  engine::Color player, door, plus, minus;
};

// The object's own label comes before one on a child. With no label, an unknown tag or a floor,
// the colour stays as it was.
void paint(engine::GameObject& o, const NumberColors& c) {
  engine::Label* label = o.get<engine::Label>();
  if (label == nullptr) label = o.get_in_children<engine::Label>();
  if (label == nullptr) return;
  const auto kind = rules::kind_of_tag(o.tag());
  if (!kind) return;
  switch (*kind) {
    case rules::BoxKind::Player:
      label->set_color(c.player);
      break;
    case rules::BoxKind::Door:
      label->set_color(c.door);
      break;
    case rules::BoxKind::Plus:
      label->set_color(c.plus);
      break;
    case rules::BoxKind::Minus:
      label->set_color(c.minus);
      break;
    case rules::BoxKind::Floor:
      break;
  }
}
}  // namespace

void TextColorSetting::start() {
  // Skins from 2 on are dark enough under the numbers to take the light floor colour.
  if (selected_skin(world()) <= 1) {
    BasicColorSet();
  } else {
    WhiteSet();
  }
}

void TextColorSetting::BasicColorSet() {
  const Palette p = box_palette(world());
  paint(object(), {p.TextColorPlayer, p.TextColorDoor, p.TextColorPlus, p.TextColorMinus});
}

// Player and door numbers keep their own colours; plus and minus both take the floor colour.
void TextColorSetting::WhiteSet() {
  const Palette p = box_palette(world());
  paint(object(), {p.TextColorPlayer, p.TextColorDoor, p.ColorFloor, p.ColorFloor});
}

// The same split as WhiteSet, with the wall colour for plus and minus.
void TextColorSetting::BlackSet() {
  const Palette p = box_palette(world());
  paint(object(), {p.TextColorPlayer, p.TextColorDoor, p.ColorWall, p.ColorWall});
}

}  // namespace numbox

#include "scenes/screen_parts.h"

#include <string>

#include "base/pictures.h"
#include "core/game_settings.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "ui/ui_factory.h"

namespace numbox {

engine::GameObject& build_mark(engine::World& world, engine::GameObject& parent,
                               engine::Vec2 offset, float scale) {
  const Palette& p = settings(world).palette;
  engine::GameObject& mark = ui::node(world, &parent, "Mark", offset);
  mark.set_local_scale({scale, scale, 1});
  struct Box {
    const char* name;
    const char* number;
    engine::Color face, ink;
    engine::Vec2 at;
    float turn;
  };
  // A little walk: the player's box has taken a Plus and is about to meet a Minus.
  const Box boxes[] = {
      {"MarkPlus", "+3", p.ColorPlus, p.TextColorPlus, {-220, 90}, 6},
      {"MarkPlayer", "5", p.ColorPlayer, p.TextColorPlayer, {0, 120}, -4},
      {"MarkMinus", "-2", p.ColorMinus, p.TextColorMinus, {220, 90}, 5},
  };
  for (const Box& b : boxes) {
    engine::Sprite& face =
        ui::picture(world, &mark, b.name, pictures::kButton, {190, 170}, b.at, b.face);
    face.object().set_local_rotation({0, 0, b.turn});
    engine::Label& n = ui::label(world, &face.object(), "Number", b.number, 96, {0, 6}, {180, 120});
    n.set_bold(true);
    n.set_color(b.ink);
    n.follows_text_scale = false;
  }
  engine::Label& word = ui::label(world, &mark, "MarkWord", "numbox", 200, {0, -110}, {760, 240});
  word.set_bold(true);
  word.set_color(ui::kInk);
  // The mark is a picture of the game's name, already large: the text size leaves it.
  word.follows_text_scale = false;
  return mark;
}

}  // namespace numbox

#include "scenes/screen_parts.h"

#include <string>

#include "core/game_settings.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "ui/pictures.h"
#include "ui/ui_factory.h"

namespace numbox {

engine::Camera& screen_camera(engine::World& world, int depth, bool clears) {
  engine::GameObject& eye = world.create("UI Camera");
  eye.set_layer(engine::kUiLayer);
  auto& camera = eye.add<engine::Camera>();
  camera.orthographic_size = engine::kUiHeight * 0.5f;
  camera.culling_mask = 1u << engine::kUiLayer;
  camera.depth = depth;
  camera.clear_color = clears;
  // A phone taller than 9:16 shows more height, as the anchors of the controls expect.
  eye.add<engine::UiCameraFit>();
  return camera;
}

engine::GameObject& build_mark(engine::World& world, engine::GameObject& parent,
                               engine::Vec2 offset, float scale) {
  const Palette& p = settings().palette;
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
  }
  engine::Label& word = ui::label(world, &mark, "MarkWord", "numbox", 200, {0, -110}, {760, 240});
  word.set_bold(true);
  word.set_color(ui::kInk);
  return mark;
}

}  // namespace numbox

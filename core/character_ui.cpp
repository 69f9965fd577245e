#include "core/character_ui.h"

#include <cmath>
#include <string>

#include "core/character_attribute.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/tweens.h"
#include "engine/ui/label.h"
#include "engine/world.h"

namespace numbox {

void CharacterUI::awake() {
  attribute = object().get<CharacterAttribute>();
}

void CharacterUI::update(float) {
  if (Num == nullptr || attribute == nullptr) return;
  Num->set_text(number_text());
}

// A Plus box shows its sign as a Minus box does, so no kind is told by its colour alone.
std::string CharacterUI::number_text() const {
  const bool plus =
      attribute->ObjectType == ObjectManagerTypes::ObjectType::Enemy && attribute->Num > 0;
  std::string text = plus ? "+" : "";
  text += std::to_string(attribute->Num);
  return text;
}

void CharacterUI::late_update(float) {
  if (Num == nullptr || attribute == nullptr) return;
  // A number set during the frame's calls or tweens shows in this frame too.
  Num->set_text(number_text());
  const engine::GameObject& anchor = HeadUpPosition != nullptr ? *HeadUpPosition : object();
  const engine::Camera* board = world().camera_for_layer(anchor.layer());
  const engine::Camera* ui = world().camera_for_layer(Num->object().layer());
  if (board == nullptr || ui == nullptr) return;
  const Projected now{Num.get(),
                      board,
                      ui,
                      anchor.world_stamp(),
                      board->object().world_stamp(),
                      ui->object().world_stamp(),
                      Num->object().world_stamp(),
                      board->orthographic_size,
                      ui->orthographic_size,
                      world().screen_size()};
  if (now == projected_) return;
  const engine::Vec3 viewport = board->world_to_viewport(anchor.world_position());
  engine::Vec3 at = ui->viewport_to_world(viewport);
  at.z = Num->object().world_position().z;
  Num->object().set_world_position(at);
  // The number keeps its size on its box whatever the board's size or the window's.
  const engine::Vec3 next = ui->viewport_to_world(
      board->world_to_viewport(anchor.world_position() + engine::Vec3{1, 0, 0}));
  const float cell = next.x - at.x;
  Num->set_font_size(std::round(cell * kNumberShare));
  // A long number shrinks to its box's face (the door's stands inside its doorway).
  const bool door = attribute->ObjectType == ObjectManagerTypes::ObjectType::Door;
  Num->set_size({std::round(cell * (door ? 0.48f : 0.8f)), std::round(cell * 0.42f)});
  projected_ = now;
  projected_.placed = Num->object().world_stamp();
}

void CharacterUI::AniGet() {
  if (Num == nullptr) return;
  engine::GameObject& label = Num->object();
  engine::Tween pulse(label);
  pulse
      .on_start([w = &world(), id = label.id()] {
        if (auto* o = w->resolve(id)) o->set_local_scale({1, 1, 1});
      })
      .scale_to(1.2f, 0.12f, engine::Ease::QuintOut)
      .scale_to(1.0f, 0.1f, engine::Ease::CubicOut)
      .keep();
  world().tweens().kill(mySequence);
  mySequence = world().tweens().play(std::move(pulse));
}

void CharacterUI::TweenReset() {
  world().tweens().restart(mySequence);
}

void CharacterUI::Die() {
  if (Num != nullptr) Num->object().set_active(false);
}

}  // namespace numbox

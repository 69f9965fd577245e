/*
 * Puts a short-lived, flattened copy of a box's look into the world; the copy is an object of its
 * own and is removed when its tween ends.
 */
#include "core/taken_pop.h"

#include "engine/game_object.h"
#include "engine/mesh.h"
#include "engine/tween.h"
#include "engine/tweens.h"
#include "engine/world.h"

namespace numbox {

void pop_taken_box(engine::World& world, const engine::GameObject& box) {
  const auto* look = box.get<engine::MeshRenderer>();
  if (look == nullptr) return;
  engine::GameObject& pop = world.create(kTakenPop);
  pop.set_layer(box.layer());
  // On the floor where the box stood: its bottom stays, its top comes down.
  const float lower = look->size.y * (1 - kPopFlat) * 0.5f;
  // Both bottoms meet: for a box 1 high the copy is 0.35 high, so its centre sits 0.325 lower.
  pop.set_world_position(box.world_position() - engine::Vec3{0, lower, 0});
  auto& copy = pop.add<engine::MeshRenderer>();
  copy.shape = look->shape;
  copy.size = {look->size.x, look->size.y * kPopFlat, look->size.z};
  copy.set_color(look->material().color);
  const engine::Material& m = look->material();
  if (!m.texture.empty()) copy.set_texture(m.texture, m.texture_offset, m.texture_scale);
  engine::Tween tween(pop);
  tween.scale_to(kPopSwell, kPopUp, engine::Ease::QuadOut)
      .scale_to(0, kPopAway, engine::Ease::QuadIn)
      .on_complete([w = &world, id = pop.id()] {
        // The id is resolved at the end instead of keeping a pointer, so a copy already gone is
        // skipped.
        if (engine::GameObject* o = w->resolve(id)) w->remove(*o);
      });
  world.tweens().play(std::move(tween));
}

}  // namespace numbox

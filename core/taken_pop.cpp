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
  pop.set_world_position(box.world_position());
  auto& copy = pop.add<engine::MeshRenderer>();
  copy.shape = look->shape;
  copy.size = look->size;
  copy.set_color(look->material().color);
  const engine::Material& m = look->material();
  if (!m.texture.empty()) copy.set_texture(m.texture, m.texture_offset, m.texture_scale);
  engine::Tween tween(pop);
  tween.scale_to(kPopSwell, kPopUp, engine::Ease::QuadOut)
      .scale_to(0, kPopAway, engine::Ease::QuadIn)
      .on_complete([w = &world, id = pop.id()] {
        if (engine::GameObject* o = engine::resolve(id)) w->remove(*o);
      });
  world.tweens().play(std::move(tween));
}

}  // namespace numbox

/*
 * Reuses effect objects instead of making a new one each time. At start the pool fills one list of
 * object ids per template with switched-off copies; a request switches on the first idle one, and
 * being switched off is all that marks a copy as free. An effect therefore returns to the pool by
 * switching itself off when its time runs out.
 */
#include "scenes/pool.h"

#include "context/game_context.h"
#include "engine/game_object.h"
#include "engine/mesh.h"
#include "engine/single_instance.h"
#include "engine/world.h"
#include "platform/log.h"

namespace numbox {

Pool* Pool::instance(const engine::World& world) {
  return game(world).pool.get();
}

namespace {
constexpr engine::Vec3 kParked{0, 1000, 0};

void tint(engine::GameObject& o, engine::Color c) {
  for (const auto& b : o.behaviours()) {
    if (auto* m = engine::kind_cast<engine::MeshRenderer>(b.get())) m->set_color(c);
  }
  for (engine::GameObject* child : o.children()) tint(*child, c);
}
}  // namespace

void Pool::awake() {
  engine::claim_single_instance(game(world()).pool, *this);
}

void Pool::start() {
  // A pool that is not the world's instance builds no lists, so its Activate finds no valid id.
  if (instance(world()) != this) return;
  pool.assign(Objects.size(), {});
  for (std::size_t i = 0; i < Objects.size(); ++i) {
    for (int n = 0; n < Objects[i].Amount; ++n) {
      engine::GameObject* copy = make(static_cast<int>(i), kParked, {0, 0, 0});
      if (copy == nullptr) break;
      copy->set_active(false);
    }
  }
}

engine::GameObject* Pool::make(int id, engine::Vec3 position, engine::Vec3 rotation) {
  engine::GameObject* copy =
      world().instantiate(Objects[static_cast<std::size_t>(id)].Object, &object());
  if (copy == nullptr) return nullptr;
  copy->set_world_position(position);
  copy->set_local_rotation(rotation);
  pool[static_cast<std::size_t>(id)].push_back(copy->id());
  return copy;
}

engine::GameObject* Pool::Activate(int id, engine::Vec3 position, engine::Vec3 rotation) {
  if (id < 0 || static_cast<std::size_t>(id) >= pool.size()) {
    world().log().error("Pool: no effect " + std::to_string(id));
    return nullptr;
  }
  // The lists hold ids, so a copy that no longer exists resolves to null and is passed over.
  for (engine::ObjectId copy_id : pool[static_cast<std::size_t>(id)]) {
    engine::GameObject* copy = world().resolve(copy_id);
    if (copy == nullptr || copy->active_self()) continue;
    copy->set_active(true);
    copy->set_world_position(position);
    copy->set_local_rotation(rotation);
    return copy;
  }
  // No idle copy: the list grows by one. With four made in advance, a fifth effect while four are
  // on adds a fifth copy, which is reused later.
  return make(id, position, rotation);
}

void Pool::Deactivate(engine::GameObject& obj) {
  obj.set_active(false);
}

void Pool::ShowEffect(engine::GameObject& box) {
  engine::GameObject* effect = Activate(0, box.world_position(), {0, 0, 0});
  const auto* face = box.get<engine::MeshRenderer>();
  if (effect == nullptr || face == nullptr) return;
  engine::Color c = face->material().color;
  // A see-through box still gives an opaque effect.
  c.a = 1;
  tint(*effect, c);
}

void Ef_PoolOff::on_enable() {
  due_ = world().clock().time + lifeTime;
  invoke(&Ef_PoolOff::Expire, lifeTime);
}

void Ef_PoolOff::Expire() {
  // A call left from an earlier switch-on must not end a reused copy early. Switched on at 0 and
  // again at 0.3 with a lifetime of 0.5, it is due at 0.8, so a call at 0.5 does nothing.
  if (world().clock().reached(due_)) Destory();
}

void Ef_PoolOff::Destory() {
  object().set_active(false);
}

}  // namespace numbox

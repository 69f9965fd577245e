#pragma once
// Recycling of short-lived objects: the stage's effect pool (one list of copies per template id,
// made in advance and grown on demand), and the effect that switches itself off after a while
// and so goes back to its pool.
#include <string>
#include <vector>

#include "core/contact_effects.h"
#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class World;
}

namespace numbox {

struct PooledObject {
  std::string Object;  // template path
  int Amount = 0;      // copies made in advance
};

// Effect 0 is the burst a contact shows, in the colour of the box it took.
class Pool : public ContactEffects {
 public:
  ENGINE_KIND(Pool, ContactEffects);
  // The one of this world (context/game_context.h); null when there is none.
  static Pool* instance(const engine::World& world);
  void awake() override;
  void start() override;

  // A switched-on copy of template `id` at `position` with `rotation` (degrees); none for an
  // unknown id.
  engine::GameObject* Activate(int id, engine::Vec3 position, engine::Vec3 rotation);
  void Deactivate(engine::GameObject& obj);
  void ShowEffect(engine::GameObject& box) override;

  std::vector<PooledObject> Objects;
  std::vector<std::vector<engine::ObjectId>> pool;

 private:
  engine::GameObject* make(int id, engine::Vec3 position, engine::Vec3 rotation);
};

class Ef_PoolOff : public engine::Behaviour {
 public:
  ENGINE_KIND(Ef_PoolOff, engine::Behaviour);
  void on_enable() override;
  void Destory();

  float lifeTime = 0.5f;

 private:
  void Expire();
  double due_ = 0;  // each switch-on starts the time anew
};

}  // namespace numbox

#pragma once
// Two simple pools of one template: copies made switched off when the pool wakes, handed out
// when not on (counting their parents), grown when all are busy unless willGrow is false.
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/handle.h"

namespace engine {
class GameObject;
}

namespace numbox {

class GrowablePool : public engine::Behaviour {
 public:
  void awake() override;
  engine::GameObject* GetPooledObject();

  std::string pooledObject;  // template path
  int pooledAmount = 2;
  bool willGrow = true;
  std::vector<engine::ObjectId> pooledObjects;

 protected:
  explicit GrowablePool(int amount) : pooledAmount(amount) {}
  virtual void prepare(engine::GameObject&) {}
};

class Ef_Pool : public GrowablePool {
 public:
  ENGINE_KIND(Ef_Pool, GrowablePool);
  Ef_Pool() : GrowablePool(2) {}
};

class NewObjectPoolerScript : public GrowablePool {
 public:
  ENGINE_KIND(NewObjectPoolerScript, GrowablePool);
  NewObjectPoolerScript() : GrowablePool(5) {}

  // Puts `trans` and everything under it, depth first, on the render layer called `name`.
  static void ChangeLayersRecursively(engine::GameObject& trans, std::string_view name);

 protected:
  void prepare(engine::GameObject& copy) override;
};

// The render layers by name; -1 for a name the game does not have.
int layer_named(std::string_view name);

}  // namespace numbox

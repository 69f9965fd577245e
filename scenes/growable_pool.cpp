/*
 * Keeps reusable copies of one template and hands out the first that is inactive. awake() fills
 * the list, passing each copy through prepare(), and GetPooledObject() searches it. Nothing marks
 * a copy as taken: the caller must switch it on before asking again, or it gets the same one, and
 * switching it off gives it back.
 */
#include "scenes/growable_pool.h"

#include "engine/game_object.h"
#include "engine/ui/layout.h"
#include "engine/world.h"
#include "platform/log.h"

namespace numbox {

int layer_named(std::string_view name) {
  if (name == "Default") return 0;
  if (name == "UI") return engine::kUiLayer;
  if (name == "Player") return 8;
  return -1;
}

void GrowablePool::awake() {
  for (int i = 0; i < pooledAmount; ++i) {
    engine::GameObject* copy = world().instantiate(pooledObject);
    if (copy == nullptr) return;
    copy->set_active(false);
    prepare(*copy);
    pooledObjects.push_back(copy->id());
  }
}

engine::GameObject* GrowablePool::GetPooledObject() {
  for (engine::ObjectId id : pooledObjects) {
    // Copies are held by id, so one that has since been removed resolves to null and is passed
    // over.
    engine::GameObject* copy = world().resolve(id);
    if (copy != nullptr && !copy->active_in_hierarchy()) return copy;
  }
  if (!willGrow) return nullptr;
  engine::GameObject* copy = world().instantiate(pooledObject);
  if (copy != nullptr) pooledObjects.push_back(copy->id());
  return copy;
}

void NewObjectPoolerScript::prepare(engine::GameObject& copy) {
  if (object().tag() != "Player") return;
  copy.set_tag("Player");
  ChangeLayersRecursively(copy, "Player");
}

void NewObjectPoolerScript::ChangeLayersRecursively(engine::GameObject& trans,
                                                    std::string_view name) {
  const int layer = layer_named(name);
  // Stops before the children, so an unknown name is logged once and not for the whole subtree.
  if (layer < 0) {
    trans.world().log().error("no render layer called \"" + std::string(name) + "\"");
    return;
  }
  trans.set_layer(layer);
  for (engine::GameObject* child : trans.children()) ChangeLayersRecursively(*child, name);
}

}  // namespace numbox

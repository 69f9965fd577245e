/*
 * Makes tagged or untagged copies of templates under a parent, and keeps lists of object ids by
 * kind. The lists and the current manager are held in the world's game context rather than in the
 * manager, so the static methods work without an instance and separate worlds do not mix.
 */
#include "core/object_manager.h"

#include <algorithm>

#include "context/game_context.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace numbox {

namespace {
// The enum value is the index, so objectLists needs a slot for each ObjectType.
std::vector<engine::ObjectId>& list_of(engine::World& world, ObjectManager::ObjectType type) {
  return game(world).objectLists[static_cast<int>(type)];
}
}  // namespace

// The last one to wake is the one, as the lists are the world's whichever manager fills them.
void ObjectManager::awake() {
  game(world()).objectManager = engine::Ref<ObjectManager>(this);
}

ObjectManager* ObjectManager::Instance(const engine::World& world) {
  return game(world).objectManager.get();
}

engine::GameObject* ObjectManager::CreateObjectText(engine::World& world,
                                                    engine::GameObject* parent,
                                                    const std::string& path, float scale,
                                                    const std::string& tag) {
  engine::GameObject* copy = world.instantiate(path);
  // Parenting comes before the local values because those are relative to the parent. With no
  // parent the tag and scale are not applied, and the copy is returned just as instantiate gave
  // it.
  if (copy != nullptr && parent != nullptr) {
    copy->set_tag(tag);
    copy->set_parent(parent);
    copy->set_local_position({0, 0, 0});
    copy->set_local_rotation({0, 0, 0});
    copy->set_local_scale({scale, scale, scale});
  }
  return copy;
}

engine::GameObject* ObjectManager::CreateObject(engine::World& world, engine::GameObject* parent,
                                                const std::string& path, float scale) {
  engine::GameObject* copy = world.instantiate(path);
  if (copy != nullptr && parent != nullptr) {
    copy->set_parent(parent);
    copy->set_local_position({0, 0, 0});
    copy->set_local_rotation({0, 0, 0});
    copy->set_local_scale({scale, scale, scale});
  }
  return copy;
}

void ObjectManager::AddObject(ObjectType type, engine::GameObject& object) {
  auto& list = list_of(object.world(), type);
  // Adding an object twice leaves one entry, and the order of first adding is kept.
  if (std::find(list.begin(), list.end(), object.id()) == list.end()) list.push_back(object.id());
}

void ObjectManager::RemoveObject(ObjectType type, engine::GameObject& object) {
  // Removing an object that is not listed changes nothing.
  std::erase(list_of(object.world(), type), object.id());
}

// Returns the live list, not a copy. Adding or removing objects of this type while looping over it
// can invalidate the loop's iterators.
const std::vector<engine::ObjectId>& ObjectManager::Objects(engine::World& world, ObjectType type) {
  return list_of(world, type);
}

// Every type other than Enemy, Player included, gets Enemy as its opposite.
ObjectManager::ObjectType ObjectManager::GetHostileType(ObjectType type) const {
  return type == ObjectType::Enemy ? ObjectType::Player : ObjectType::Enemy;
}

}  // namespace numbox

#include "core/object_manager.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/world.h"

namespace numbox {

engine::Ref<ObjectManager> ObjectManager::instance_;

void ObjectManager::awake() {
  instance_ = engine::Ref<ObjectManager>(this);
}

std::map<ObjectManager::ObjectType, std::vector<engine::ObjectId>>& ObjectManager::objectLists() {
  static std::map<ObjectType, std::vector<engine::ObjectId>> lists;
  return lists;
}

engine::GameObject* ObjectManager::CreateObjectText(engine::World& world,
                                                    engine::GameObject* parent,
                                                    const std::string& path, float scale,
                                                    const std::string& tag) {
  engine::GameObject* copy = world.instantiate(path);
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
  auto& list = objectLists()[type];
  if (std::find(list.begin(), list.end(), object.id()) == list.end()) list.push_back(object.id());
}

void ObjectManager::RemoveObject(ObjectType type, engine::GameObject& object) {
  auto it = objectLists().find(type);
  if (it != objectLists().end()) std::erase(it->second, object.id());
}

const std::vector<engine::ObjectId>& ObjectManager::Objects(ObjectType type) {
  return objectLists()[type];
}

ObjectManager::ObjectType ObjectManager::GetHostileType(ObjectType type) const {
  return type == ObjectType::Enemy ? ObjectType::Player : ObjectType::Enemy;
}

}  // namespace numbox

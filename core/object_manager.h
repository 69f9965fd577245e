#pragma once
// Spawning copies of templates under a parent, and a small registry of objects by kind.
#include <string>
#include <vector>

#include "core/character_attribute.h"
#include "engine/handle.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace numbox {

class ObjectManager : public engine::Behaviour {
 public:
  using ObjectType = ObjectManagerTypes::ObjectType;
  ENGINE_KIND(ObjectManager, engine::Behaviour);
  void awake() override;

  // Copies the template at `path`; when both exist, tags it, attaches it under `parent` at the
  // local origin with no rotation and the given uniform scale. Null when the template is unknown.
  static engine::GameObject* CreateObjectText(engine::World& world, engine::GameObject* parent,
                                              const std::string& path, float scale,
                                              const std::string& tag);
  static engine::GameObject* CreateObject(engine::World& world, engine::GameObject* parent,
                                          const std::string& path, float scale);

  // The lists live in the object's world (context/game_context.h).
  static void AddObject(ObjectType type, engine::GameObject& object);
  static void RemoveObject(ObjectType type, engine::GameObject& object);
  static const std::vector<engine::ObjectId>& Objects(engine::World& world, ObjectType type);
  ObjectType GetHostileType(ObjectType type) const;
  static ObjectManager* Instance(const engine::World& world);
};

}  // namespace numbox

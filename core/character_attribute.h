#pragma once
// The record of one numbered box: its kind in the registry sense, its number, its star.
#include "engine/behaviour.h"

namespace numbox {

namespace ObjectManagerTypes {
enum class ObjectType { Enemy = 0, Player = 1, Door = 2 };
}

class CharacterAttribute : public engine::Behaviour {
 public:
  ENGINE_KIND(CharacterAttribute, engine::Behaviour);
  ObjectManagerTypes::ObjectType ObjectType = ObjectManagerTypes::ObjectType::Enemy;
  int Num = 0;  // for the player's box, the running total
  bool havestar = false;
};

}  // namespace numbox

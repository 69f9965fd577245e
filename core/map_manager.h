#pragma once
// Builds the board of one stage when its object is switched on: camera placement, a floor box
// under every cell, and the player, door, Plus and Minus boxes with their numbers and stars.
#include <array>
#include <string>
#include <vector>

#include "core/character_attribute.h"
#include "core/data_error.h"
#include "core/rules/stage.h"
#include "engine/behaviour.h"

namespace engine {
class GameObject;
}

namespace numbox {

class MapManager : public engine::Behaviour {
 public:
  ENGINE_KIND(MapManager, engine::Behaviour);
  void on_enable() override { DelayStart(); }

  void DelayStart();
  Result<void> BgMake();
  Result<void> Makemap();
  void SetPosition(int i, engine::GameObject& box);

  engine::GameObject* CamPos = nullptr;  // holder of the stage camera
  int StageNum = 0;
  int MapsizeX = 0, MapsizeY = 0;
  int Pos_Start = 0, Pos_End = 0;
  std::array<int, 3> Pos_Star{-1, -1, -1};
  std::vector<std::string> Numbox;   // the template chosen for each cell
  std::vector<std::string> boxnums;  // the record's "boxnums", one per cell
  std::string sendtag;
  CharacterAttribute* attribute = nullptr;

  static constexpr int kMaxRows = 5;
  static constexpr std::size_t kNumboxCapacity = 64;

 private:
  // The whole board of the stage controller's record, or why it cannot be built; the boxes made
  // before a template that cannot be loaded stand.
  Result<void> Build();
  const rules::Stage* stage_ = nullptr;
};

}  // namespace numbox

#pragma once
// The stage select "StageSelect", a scene of ours: every stage reached (up to the next one to
// play) in a scrolling grid with its number and best stars, the next one marked, a few beyond it
// shown locked. A tap plays that stage again without moving the progress; Back and the back key
// lead to the title.
#include "engine/behaviour.h"

namespace engine {
class GameObject;
class ScrollView;
class World;
}  // namespace engine

namespace numbox {

class StageSelect : public engine::Behaviour {
 public:
  ENGINE_KIND(StageSelect, engine::Behaviour);
  void start() override;
  void Play(int stage);
  void GoTitle();

  engine::GameObject* Cells = nullptr;
  engine::ScrollView* View = nullptr;
  float CellHeight = 250;
  int Columns = 4;
};

// The stage the player would play next, and how far the stage select shows the stages.
int next_stage(engine::World& world);
int reached_stage(engine::World& world);

void build_stage_select_scene(engine::World& world);

}  // namespace numbox

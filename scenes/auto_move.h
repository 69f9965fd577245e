#pragma once
// The attract mode "AutoMove": the stage screen played by the stage tool's solver through real
// swipes, stage after stage, over a store that keeps its writes to itself. A tap returns to the
// title. With motion reduced it makes no move: its stage stands still.
#include <memory>
#include <vector>

#include "core/rules/walk.h"
#include "engine/behaviour.h"
#include "engine/handle.h"

namespace platform {
class PreferenceStore;
}

namespace numbox {

class OverlayPrefs;

// What outlives one stage of the attract mode: the next stage and how many were cleared.
struct AttractRun {
  int stage = 1;
  int cleared = 0;
  std::unique_ptr<OverlayPrefs> store;
  platform::PreferenceStore* player_store = nullptr;
};

class AutoMove : public engine::Behaviour {
 public:
  ENGINE_KIND(AutoMove, engine::Behaviour);
  explicit AutoMove(AttractRun& run) : run_(run) {}
  void awake() override;
  void update(float dt) override;
  void late_update(float dt) override;
  void on_destroy() override;

  // Back to the title, the player's store in place again.
  void BackToTitle();

  float StepTime = 0.55f;  // between two swipes
  // "Demo, tap to return" under the stars: hidden while a window is open, whose panel reaches
  // up over it.
  engine::Ref<engine::GameObject> Banner;
  static constexpr int kFinger = 9000;  // its swipes' own finger, apart from the player's

 private:
  bool plan();
  void next_stage();
  void restore();

  AttractRun& run_;
  std::vector<rules::Dir> walk_;
  std::size_t next_ = 0;
  int swipe_frame_ = -1;  // -1: no swipe under way; else the frame of it (0 began, 1 moved)
  rules::Dir dir_ = rules::Dir::Up;
  float wait_ = 0;
  bool planned_ = false;
  bool leaving_ = false;
};

// The scene "AutoMove", over `run`.
void build_attract_scene(engine::World& world, AttractRun& run);

}  // namespace numbox

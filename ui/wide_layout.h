#pragma once
// A landscape screen (a desktop window, a tablet turned) has room at the sides and little in
// height: the move counter moves beside the board, and the board takes the height it frees.
#include "engine/behaviour.h"

namespace engine {
class UiAnchor;
}

namespace numbox {

class BoardCameraFit;

class WideLayout : public engine::Behaviour {
 public:
  ENGINE_KIND(WideLayout, engine::Behaviour);
  void awake() override { apply(); }
  void update(float) override { apply(); }
  void apply();

  engine::UiAnchor* counter = nullptr;
  BoardCameraFit* board = nullptr;
  // Wider than this share of its height counts as landscape.
  static constexpr float kWide = 1.25f;
};

}  // namespace numbox

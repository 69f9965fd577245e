#pragma once
// Keeps the whole board in view on any window: the board's own camera size stands, and grows
// when the window is too narrow for the board's width.
#include "engine/behaviour.h"

namespace numbox {

class BoardCameraFit : public engine::Behaviour {
 public:
  const char* kind() const override { return "BoardCameraFit"; }
  void update(float dt) override;

  // `size`: the camera size the board asks for; `half_width`: how far either side of the
  // centre must stay visible (the outer cells' edges), in cells.
  void fit(float size, float half_width);

 private:
  void apply();
  float size_ = 0;
  float half_width_ = 0;
};

}  // namespace numbox

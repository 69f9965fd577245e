#pragma once
// Sizes and aims the board's camera so the whole board fills the room the HUD leaves it (between
// the top bar and the move counter, clear of the screen's sides and of what the device covers),
// on any window: cells as big as the room allows, the board in the room's middle.
#include "engine/behaviour.h"
#include "engine/math.h"

namespace numbox {

class BoardCameraFit : public engine::Behaviour {
 public:
  ENGINE_KIND(BoardCameraFit, engine::Behaviour);
  void update(float dt) override;

  // The board's cells: columns along x, rows along z, one unit apart from the origin.
  void fit(int columns, int rows);

  // The room, as UI units kept free at each edge of the screen.
  float room_top = 400, room_bottom = 330, room_side = 60;
  // Cells no taller than this share of the room, so a small board does not loom.
  float largest_cell = 0.24f;
  // How far the boxes reach above and below their cells' plane.
  float board_top = 0.2f, board_bottom = -0.25f;

 private:
  void apply();
  int columns_ = 0, rows_ = 0;
};

}  // namespace numbox

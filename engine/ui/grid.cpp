/*
 * Places children by their rank among the active ones, so an inactive child leaves no gap.
 */
#include "engine/ui/grid.h"

#include "engine/game_object.h"

namespace engine {

void Grid::reposition() {
  const int cols = columns < 1 ? 1 : columns;
  int i = 0;
  for (GameObject* child : object().children()) {
    if (!child->active_self()) continue;
    const int col = i % cols, row = i / cols;
    // Rows are centred on the object: 3 columns of width 200 give x of -200, 0 and 200.
    child->set_local_position(
        {(static_cast<float>(col) - (static_cast<float>(cols) - 1) * 0.5f) * cell.x,
         -static_cast<float>(row) * cell.y, 0});
    ++i;
  }
}

}  // namespace engine

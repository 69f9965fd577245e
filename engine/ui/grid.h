#pragma once
// Lays its active children out in rows of `columns` cells, left to right, top to bottom.
#include "engine/ui/widget.h"

namespace engine {

class Grid : public Behaviour {
 public:
  ENGINE_KIND(Grid, Behaviour);
  int columns = 1;
  Vec2 cell{200, 200};
  void start() override { reposition(); }
  void reposition();
};

}  // namespace engine

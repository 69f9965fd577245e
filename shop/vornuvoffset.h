#pragma once
// A random shift of its object's texture, drawn once before the first frame, so repeated tiles
// do not all show the same part of their picture. Bounds in hundredths of the texture.
#include "engine/behaviour.h"

namespace engine {
class MeshRenderer;
}

namespace numbox {

class Vornuvoffset : public engine::Behaviour {
 public:
  ENGINE_KIND(Vornuvoffset, engine::Behaviour);

  void start() override;

  engine::MeshRenderer* rend = nullptr;
  int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  float x = 0, y = 0;
};

}  // namespace numbox

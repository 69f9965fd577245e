#pragma once
// A full-screen pass over the finished image of the camera it sits on: the renderer multiplies
// the image by the material, a soft vignette darkening the edges towards `edge`. It draws only
// with the frame it belongs to, so a screen at rest stays at rest.
#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

struct MaskMaterial {
  Color edge{0.55f, 0.42f, 0.30f, 1};  // what the corners tend to
  float strength = 0.35f;              // 0: no change; 1: the corners take the edge colour
  float inner = 0.55f;                 // radius (0 centre, 1 the middle of an edge) left clear
};

class MaskEffect : public Behaviour {
 public:
  ENGINE_KIND(MaskEffect, Behaviour);
  MaskMaterial mat;
};

}  // namespace engine

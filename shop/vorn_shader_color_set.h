#pragma once
// Dresses a box in the chosen skin when it first runs: skin 0 fills it with the palette colour
// of its kind, any other skin gives it the skin texture; either way its kind picks its cell.
#include <string>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {
class MeshRenderer;
}

namespace numbox {

class VornShaderColorSet : public engine::Behaviour {
 public:
  ENGINE_KIND(VornShaderColorSet, engine::Behaviour);

  void start() override { SetTexture(); }
  // A skin texture still on its way (the page fetches them behind the first frame) goes on the
  // box the frame it arrives.
  void update(float) override;
  void SetTexture();

  engine::MeshRenderer* cubeRender = nullptr;
  engine::MeshRenderer* rend = nullptr;
  // Far above full intensity on the 0-to-1 scale, as it always was: an unknown kind glares.
  engine::Color anotherColor{253, 188, 134, 1};

 private:
  std::string awaited_;
};

}  // namespace numbox

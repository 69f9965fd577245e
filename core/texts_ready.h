#pragma once
// Whether the texts the screens show are in: the first scene waits for them before it opens the
// stage. The text table (ui/) answers; with none in the world there is nothing to wait for.
#include "engine/behaviour.h"

namespace numbox {

class TextsReady : public engine::Behaviour {
 public:
  ENGINE_KIND(TextsReady, engine::Behaviour);
  virtual bool texts_ready() const = 0;
};

}  // namespace numbox

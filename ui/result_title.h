#pragma once
// The title of the plain result window: says how the stage ended each time the window opens.
#include "engine/behaviour.h"

namespace engine {
class Label;
}

namespace numbox {

class ResultTitle : public engine::Behaviour {
 public:
  const char* kind() const override { return "ResultTitle"; }
  void on_enable() override;
  engine::Label* title = nullptr;
};

}  // namespace numbox

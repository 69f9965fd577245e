#pragma once
// The first scene's start-up work: reads the settings (secrets included, never logged), arms the
// protected store, loads the stage catalogue, then enters the stage screen.
#include "engine/behaviour.h"

namespace numbox {

class StartLoader : public engine::Behaviour {
 public:
  const char* kind() const override { return "StartLoader"; }
  void start() override;

 private:
  engine::Sequence Run();
};

}  // namespace numbox

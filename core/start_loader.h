#pragma once
// The first scene's start-up work: reads the settings (secrets included, never logged), arms the
// protected store and waits for the stage catalogue and the texts. The start-up gate then leaves.
#include "engine/behaviour.h"

namespace numbox {

class StartLoader : public engine::Behaviour {
 public:
  ENGINE_KIND(StartLoader, engine::Behaviour);
  void start() override;
  bool done() const { return done_; }

 private:
  engine::Sequence Run();
  bool done_ = false;
};

}  // namespace numbox

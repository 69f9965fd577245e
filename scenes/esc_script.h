#pragma once
// The back key (Escape on the desktop and the web): the screen's own step back where it has one
// (the stage's paused window, the shop's way back to the stage), else quitting the app, which a
// browser page leaves alone.

#include "base/callback.h"
#include "engine/behaviour.h"

namespace numbox {

class EscScript : public engine::Behaviour {
 public:
  ENGINE_KIND(EscScript, engine::Behaviour);
  void update(float dt) override;

  engine::Callback<void()> back;  // empty: quit
};

}  // namespace numbox

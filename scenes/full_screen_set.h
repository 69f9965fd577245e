#pragma once
// Start-up screen setting: full-screen mode as it stands, and the app-services dependency check,
// whose outcome is only logged.
#include "engine/behaviour.h"

namespace numbox {

class FullScreenSet : public engine::Behaviour {
 public:
  ENGINE_KIND(FullScreenSet, engine::Behaviour);
  void start() override;
};

}  // namespace numbox

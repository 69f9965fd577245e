#pragma once
// The close control of the first-stage tutorial window.
#include "engine/behaviour.h"

namespace numbox {

class WinClosed : public engine::Behaviour {
 public:
  ENGINE_KIND(WinClosed, engine::Behaviour);
  void CloseWin();
};

}  // namespace numbox

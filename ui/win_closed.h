#pragma once
// The close control of the first-stage tutorial window.
#include "engine/behaviour.h"

namespace numbox {

class WinClosed : public engine::Behaviour {
 public:
  const char* kind() const override { return "WinClosed"; }
  void CloseWin();
};

}  // namespace numbox

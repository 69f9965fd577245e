#pragma once
// Colours a box's number for the chosen skin before its first frame: skins 0 and 1 take the
// palette's number colours, later skins write Plus and Minus numbers in the floor colour.
#include "engine/behaviour.h"

namespace numbox {

class TextColorSetting : public engine::Behaviour {
 public:
  const char* kind() const override { return "TextColorSetting"; }

  void start() override;
  void BasicColorSet();
  void WhiteSet();
  void BlackSet();
};

}  // namespace numbox

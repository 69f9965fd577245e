#pragma once
// Colours a box's number for the chosen skin before its first frame: skins 0 and 1 take the
// palette's number colours, later skins write Plus and Minus numbers in the floor colour.
#include "engine/behaviour.h"

namespace numbox {

class TextColorSetting : public engine::Behaviour {
 public:
  ENGINE_KIND(TextColorSetting, engine::Behaviour);

  void start() override;
  void BasicColorSet();
  void WhiteSet();
  void BlackSet();
};

}  // namespace numbox

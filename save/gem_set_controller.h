#pragma once
// The gem wallet of a screen: shows the balance and carries every change to it. The stored
// "GemNumSave" is the only truth; GemNum is the copy on show.
#include "engine/behaviour.h"
#include "engine/handle.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace numbox {

class GemSetController : public engine::Behaviour {
 public:
  ENGINE_KIND(GemSetController, engine::Behaviour);

  // The one of this world (context/game_context.h); null when there is none.
  static GemSetController* instance(const engine::World& world);

  void awake() override;
  void start() override;

  void GetGemNum();
  // Adds `i` (negative for a purchase); the caller makes sure a debit is covered.
  void SaveGemNum(int i);
  void AdGemBtnHide();

  engine::Ref<engine::Label> GemNumlbl;
  int GemNum = 0;
  engine::Ref<engine::GameObject> AdGemBtn;

  static constexpr float kFirstReadDelay = 0.01f;
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseHalf = 0.1f;  // seconds out, and as many back
};

}  // namespace numbox

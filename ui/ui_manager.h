#pragma once
// The stage screen's maker of number labels: one label per box, under the HUD root.
#include <string>

#include "core/number_labels.h"
#include "engine/behaviour.h"
#include "engine/handle.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace numbox {

class UIManager : public NumberLabels {
 public:
  ENGINE_KIND(UIManager, NumberLabels);

  void awake() override;
  static UIManager* Instance(const engine::World& world);

  void SetHpBar(engine::GameObject& actor, const std::string& tag) override;

  engine::Ref<engine::GameObject> HudUIRoot;
  std::string HPBarPrefabP = "UIs/NumLabel";  // template of a number label

 private:
  engine::Ref<engine::GameObject> newHpBar;
};

}  // namespace numbox

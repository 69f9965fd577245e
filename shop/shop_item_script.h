#pragma once
// One skin of the shop's list: locked, for sale or owned, with its frame, its buy button and the
// greyed-out button that lies over a locked entry and takes its taps.
#include <optional>

#include "core/data_error.h"
#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/tweens.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine

namespace numbox {

class ShopController;

class ShopItemScript : public engine::Behaviour {
 public:
  ENGINE_KIND(ShopItemScript, engine::Behaviour);

  Result<void> SetInfo(int id);
  void SetSelected(bool bSelected);
  void SelectID(int id);
  void OnClick();
  void BuySelectItem();
  // Marks the skin in use and says "Owned" on the others owned, from the stored state.
  void ShowUse();

  ShopController* m_cParent = nullptr;
  engine::Sprite* m_sprIcon = nullptr;
  engine::Sprite* m_sprFrame = nullptr;
  engine::Ref<engine::Label> m_lblOpenLv;
  engine::Ref<engine::Label> m_lblCost;
  engine::Ref<engine::Label> m_lblName;   // the skin's name, a text of both languages
  engine::Ref<engine::Label> m_lblState;  // "Owned" on an owned skin not in use
  engine::Ref<engine::GameObject> m_sprInUse;
  engine::Ref<engine::GameObject> BuyBtn;
  engine::Ref<engine::Label> lbl_BuyBtn;
  engine::Ref<engine::GameObject> DeemBtn;
  int OpenLv = 0;
  int Cost = 0;
  int ThisID = 0;

  // The id SetInfo filled the entry from (ThisID waits for a selection).
  int listed_id() const { return listed_id_; }
  bool locked() const;
  bool owned() const;
  bool frame_shown() const;

  // A locked skin's preview: dimmed, but its colours still seen.
  static constexpr engine::Color kLockedTint{0.55f, 0.55f, 0.55f, 1};

 private:
  void ShakeBuyButton();
  void SetCost();
  int listed_id_ = 0;
  std::optional<float> buy_rest_x_;
  std::optional<float> cost_x_;
  engine::TweenId shake_{};
};

}  // namespace numbox

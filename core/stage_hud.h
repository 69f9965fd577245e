#pragma once
// The stage screen's heads-up display as the stage controller presents it: the stage number, the
// move counter (its count red from the last allowed step on), the stars and their indicators, the
// skip control once more than half the allowance is used, and the screen's fades. It shows what it
// is handed and decides nothing.
#include <string>

#include "engine/sequence.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
class World;
}  // namespace engine

namespace numbox {

class StageHud {
 public:
  // The stage number, or what names a stage played from elsewhere.
  void ShowStage(const std::string& stage) const;
  void ShowCounter(int moves, int limit, int bonus) const;
  // The label and the indicators up to `stars`; earlier ones stay on, past three none more.
  void ShowStars(int stars) const;
  // The skip control, shown for the rest of the stage once `moves` passes half of `limit`.
  void OfferSkip(int moves, int limit);
  void HideSkip();
  // Run by the controller: the overlay fades out of sight, or in before a scene change.
  engine::Sequence FadeIn(engine::World& world) const;
  engine::Sequence FadeOut(engine::World& world) const;

  engine::Label* currentStageLabel = nullptr;
  engine::Label* MoveCounter = nullptr;
  engine::Label* StageStarLabel = nullptr;
  engine::GameObject* SpritStar1 = nullptr;
  engine::GameObject* SpritStar2 = nullptr;
  engine::GameObject* SpritStar3 = nullptr;
  engine::GameObject* AdSkipBtn = nullptr;
  bool AdSkipBtnView = false;
  engine::Sprite* m_Fade = nullptr;
  float m_fDuration = 1.0f;
};

}  // namespace numbox

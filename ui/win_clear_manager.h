#pragma once
// The stage screen's result window. Each time it opens it shows the variant of the stage
// controller's GameStep: cleared (stars one by one, the grade, the perfect-clear streak), failed
// for lack of moves, failed at the door, or paused; a finished stage credits its gems.
#include "core/rules/contact_rule.h"
#include "engine/behaviour.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace numbox {

class GameManager;

class WinClearManager : public engine::Behaviour {
 public:
  ENGINE_KIND(WinClearManager, engine::Behaviour);
  void on_enable() override;

  void ClearWin();
  void FailWin();
  void FailWinMach();
  void PauseWin();
  void PlayReward();
  void WindReset();
  void StarView();
  void Star1ViewEf();
  void Star2ViewEf();
  void Star3ViewEf();
  void ClearRankLabelView();
  void PerfectReset();
  void BestPerfectCheck();
  // The stage of the day's end: its window without the progress, the reward or the streak of
  // the catalogue's stages, the day's result counted once, and its share.
  void DailyEnd(rules::GameStep step);
  void ShareDaily();

  engine::Label* WinTitle = nullptr;
  engine::GameObject* ClearSet = nullptr;
  engine::GameObject* FailSet = nullptr;
  engine::GameObject* PauseSet = nullptr;
  engine::GameObject* PlayRewardSet = nullptr;
  engine::GameObject* FailNumSet = nullptr;
  engine::Label* ClearLabel = nullptr;
  engine::GameObject* SpritStar1 = nullptr;
  engine::GameObject* SpritStar2 = nullptr;
  engine::GameObject* SpritStar3 = nullptr;
  engine::Label* ClearRankLabel = nullptr;
  engine::GameObject* PerfectNumSet = nullptr;
  float Star1ViewTime = 0, Star2ViewTime = 0, Star3ViewTime = 0;
  float LankLabelTime = 0;
  float PerfectNumSetTime = 0;
  engine::Label* FailWhyLabel = nullptr;
  engine::Label* FailLabel = nullptr;
  engine::Label* Num_P = nullptr;
  engine::Label* Num_D = nullptr;
  engine::Label* Num_Perfect = nullptr;
  int PerfectNum = 0;
  engine::Label* Num_BestPerfect = nullptr;
  int BestPerfectNum = 0;
  int RewardGiftGemNum = 0;
  engine::Label* RewardGiftGemNumlbl = nullptr;
  engine::GameObject* SkipBtn = nullptr;
  engine::GameObject* NextBtn = nullptr;
  engine::GameObject* DailyShareBtn = nullptr;
  bool daily = false;  // the window ends the stage of the day

  static constexpr int kClearReward = 3;
  static constexpr int kFailReward = 1;

 private:
  // The streak and the best one, saved as the window opens; shown later.
  void KeepStreak(const GameManager& gm);
  void KeepBestStreak();
  void PerfectUpdate();
  void EndStreak();
  int StageStarNum = 0;
  float LdelatTime = 0;
};

}  // namespace numbox

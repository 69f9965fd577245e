#pragma once
// Runs one stage in "ProtoType": restores progress, chooses the record, sets the allowance and
// the counter, switches on the board, counts steps and stars, decides the result, and leaves the
// stage by next stage, retry, data reset, shop or first scene with progress saved.
#include <string>

#include "base/callback.h"
#include "core/rules/contact_rule.h"
#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/owned_field.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine

namespace numbox {

class GameManager : public engine::Behaviour {
 public:
  ENGINE_KIND(GameManager, engine::Behaviour);
  GameManager();

  // The one of this world (context/game_context.h); null when there is none.
  static GameManager* instance(const engine::World& world);

  void awake() override;
  void start() override;

  // Called by the step mover, the contact rules, the ads and the services.
  void AddMoveCounet();
  void AddStar();
  void ClearCheck();
  void VibrateCheck();
  void NextScene();
  void GetTotalData() {}

  // Bound to controls of the stage screen and its windows.
  void WinOpen();
  void WinClose();
  void CloseWin();
  void ReloadScene();
  void goMain_manu();
  void GoShopScene();
  void DataReset();
  void AddBonusMoveCount();
  void SaveGameStage();
  void SaveStar();
  void CheckStage();
  void CheckGem();
  // Counts this stage start for the ads cadence.
  void checkAd();

  // The stage screen's services, bound by its builder: the ads cadence, and the stage
  // achievements that a newly reached stage reports to.
  engine::Callback<void()> AdCheck;
  engine::Callback<void(int stage)> Achievement_Stage;

  // The steps of the stage's start, public for the delayed call and for tests.
  void CheckCurStage();
  // The one way other components change the player's number (a box taken).
  void SetPlayerNumber(int number) { PlayerNumber = number; }

  // What may cover the board. Each says for itself whether it stands; `WindowOn` is true while
  // any does, and this is the one place it is set.
  enum class Cover : unsigned {
    ResultWindow = 1u << 0,  // the clear, fail and paused windows
    Tutorial = 1u << 1,
    SideMenu = 1u << 2,
    Video = 1u << 3,
    ServiceScreen = 1u << 4,  // ranking, achievements
  };
  void SetCover(Cover cover, bool on);
  bool Covered(Cover cover) const { return (covers_ & static_cast<unsigned>(cover)) != 0; }
  // The stage "CurStage" holds as this screen reads it: 1 when absent or below 1. The shop locks
  // its skins by it, as the stage stood when the player left.
  static int StoredStage(engine::World& world);
  void CheckStageSetting();
  void CheckSelectTileId();
  void checkMoveCountLabel();
  void ViewAdSkipBtn();
  void StagePlus();
  // The stage left for the next one: its stars, the advance, and an attempt reached by
  // advancing. Written by a skip and, as the window opens, by a clear.
  void SaveAdvance();
  void ViewTutorial();
  void FadeIn();
  void FadeOut();
  bool setup_done() const { return setup_done_; }

  // Written by this class alone; other components go through SetPlayerNumber and SetCover.
  engine::OwnedField<int, GameManager> PlayerNumber = 0;
  int ClearNumber = 0;
  engine::OwnedField<bool, GameManager> WindowOn = false;
  engine::Sprite* m_Fade = nullptr;
  float m_fDuration = 1.0f;
  engine::GameObject* MapManager = nullptr;
  engine::GameObject* WinObj = nullptr;
  engine::GameObject* AdSkipBtn = nullptr;
  bool AdSkipBtnView = false;
  int GameStep = 0;
  int TotalStageNum = 0;
  int StageCount = 0;
  int currentStage = 0;
  engine::Label* currentStageLabel = nullptr;
  int BestStage = 0;
  int SetStageNum = 0;
  engine::Label* StageStarLabel = nullptr;
  int TotalStarNum = 0;
  int StageStarNum = 0;
  engine::GameObject* SpritStar1 = nullptr;
  engine::GameObject* SpritStar2 = nullptr;
  engine::GameObject* SpritStar3 = nullptr;
  engine::GameObject* MenuSet = nullptr;
  engine::GameObject* TutoWinPos = nullptr;
  engine::GameObject* Wins = nullptr;
  engine::Label* MoveCounter = nullptr;
  int LimtMoveCount = 0;
  int currentMoveCount = 0;
  int BonusMoveCount = 0;
  int SelectTileId = 0;

  engine::Color ColorPlayer, TextColorPlayer, ColorDoor, TextColorDoor, ColorPlus, TextColorPlus,
      ColorMinus, TextColorMinus, ColorStar, ColorWall, ColorFloor;

 private:
  engine::Sequence FadeInSequence();
  engine::Sequence FadeOutSequence();
  bool setup_done_ = false;
  unsigned covers_ = 0;
};

// The stage screen's controller covering or uncovering its board; nothing without one.
void cover_board(engine::World& world, GameManager::Cover cover, bool on);

}  // namespace numbox

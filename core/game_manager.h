#pragma once
// Runs one stage in "ProtoType", in three rooms: the stage state and its rule calls (here and in
// game_manager.cpp: the record chosen and played, each step asked of the rule, what covers the
// board); the HUD presenter (`Hud`, core/stage_hud.h: labels, counter, stars, fades); and the
// navigation (stage_navigation.cpp: windows, scenes left for, saves and stored progress).
//
// For a stage played from elsewhere: set GivenStage before the setup runs (or PlayStage(stage)),
// read Play().now() for the stage as it stands and Play().next(dir) for what a swipe does to it.
#include <optional>
#include <string>

#include "base/callback.h"
#include "core/game_settings.h"
#include "core/rules/contact_rule.h"
#include "core/stage_hud.h"
#include "core/stage_play.h"
#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/owned_field.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace numbox {

class GameManager : public engine::Behaviour {
 public:
  ENGINE_KIND(GameManager, engine::Behaviour);

  // The one of this world (context/game_context.h); null when there is none.
  static GameManager* instance(const engine::World& world);

  void awake() override;
  void start() override;

  // --- the stage state and its rule calls
  // ---------------------------------------------------------

  // The stage now, as the rule has it, and what one swipe would do to it (Play().next(dir)).
  const StagePlay& Play() const { return play_; }
  // A stage to play instead of the catalogue's record (one made elsewhere); read at the setup.
  std::optional<rules::Stage> GivenStage;
  // A given stage stands outside the catalogue's progress (the stage of the day): its end writes
  // no progress key, Next leads to the title, Retry plays it again, no skip is offered, no
  // tutorial shows, and the stage label reads this instead of the stage number.
  std::string GivenStageTitle;
  // The stage is one below the progress, chosen on the stage select: it never moves "CurStage",
  // and Next leads back to the stage select.
  bool Replaying = false;
  // Plays `stage` from `at` (its start when none): the state and what shows it, at once. The
  // setup plays the record with it; the board is built from it when the setup switches it on.
  void PlayStage(rules::Stage stage, std::optional<rules::WalkState> at = {});

  // The three moments of a step, each asked of the rule once: the step mover's swipe (null when
  // refused), the contact as the step meets its cell, the step complete (counted). The fields
  // below show what they leave.
  const rules::Step* BeginStep(rules::Dir dir);
  void EnterStep();
  void AddMoveCounet();
  // The door met: the rule's verdict shown and the result window opened.
  void ClearCheck();
  void AddBonusMoveCount();
  void VibrateCheck();

  // The stage's setup, run after the start's delay.
  void CheckStageSetting();
  void checkMoveCountLabel();
  bool setup_done() const { return setup_done_; }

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
  bool CoveredOnlyBy(Cover cover) const { return covers_ == static_cast<unsigned>(cover); }

  // Views of the stage state, set from it in ShowState alone; WindowOn through SetCover.
  engine::OwnedField<int, GameManager> PlayerNumber = 0;
  engine::OwnedField<int, GameManager> ClearNumber = 0;
  engine::OwnedField<rules::GameStep, GameManager> GameStep = rules::GameStep::None;
  engine::OwnedField<int, GameManager> StageStarNum = 0;
  engine::OwnedField<int, GameManager> LimtMoveCount = 0;
  engine::OwnedField<int, GameManager> currentMoveCount = 0;
  engine::OwnedField<int, GameManager> BonusMoveCount = 0;
  engine::OwnedField<bool, GameManager> WindowOn = false;
  int TotalStageNum = 0;
  int currentStage = 0;
  int SetStageNum = 0;
  int SelectTileId = 0;
  engine::GameObject* MapManager = nullptr;  // the board, switched on to be built
  // The colours boxes and labels are dressed in (tile theming reads them).
  Palette palette;

  // --- the HUD presenter
  // --------------------------------------------------------------------------

  StageHud Hud;
  void FadeIn();
  void FadeOut();

  // --- the navigation: windows, scenes, saves ----------------------------------------------------

  // Bound to controls of the stage screen and its windows.
  void WinOpen();
  // The door's pulse between the last step's end and the result window.
  static constexpr float kResultBeat = 0.25f;
  void WinClose();
  void CloseWin();
  void NextScene();
  void ReloadScene();
  void goMain_manu();
  void GoShopScene();
  void DataReset();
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

  // The stage "CurStage" holds as this screen reads it: 1 when absent or below 1. The shop locks
  // its skins by it, as the stage stood when the player left.
  static int StoredStage(engine::World& world);
  void CheckCurStage();
  void CheckSelectTileId();
  void StagePlus();
  // The stage left for the next one: its stars, the advance, and an attempt reached by
  // advancing. Written by a skip and, as the window opens, by a clear.
  void SaveAdvance();
  void ViewTutorial();

  engine::GameObject* WinObj = nullptr;
  engine::GameObject* MenuSet = nullptr;
  engine::GameObject* TutoWinPos = nullptr;
  engine::GameObject* Wins = nullptr;
  int StageCount = 0;
  int BestStage = 0;
  int TotalStarNum = 0;

 private:
  // The one place the views above are set from the stage state.
  void ShowState();
  // A stage's end: the board freezes at once; the step that ended it is seen to its end, the
  // door pulses, then the result window comes in.
  void OpenResult();
  engine::Sequence ResultBeat();
  bool result_pending_ = false;
  friend bool step_settled(const engine::World& world);
  bool setup_done_ = false;
  unsigned covers_ = 0;
  StagePlay play_;
};

// The stage screen's controller covering or uncovering its board; nothing without one.
void cover_board(engine::World& world, GameManager::Cover cover, bool on);

// No step under way and no stage end waiting for its beat: what a swipe has brought is on screen.
bool step_settled(const engine::World& world);

}  // namespace numbox

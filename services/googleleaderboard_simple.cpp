/*
 * Submits scores, unlocks achievements and opens the store and share links through platform
 * services that may be absent. A press on the ranking control activates the services and signs in;
 * the answer goes to AuthenticateHandler, which submits both scores and then opens the boards.
 * Platform pointers are read anew at each use, and a null one skips the platform call. The package
 * name and the two board identifiers are plain fields that must be set before these methods run.
 */
#include "services/googleleaderboard_simple.h"

#include "context/game_context.h"
#include "core/game_manager.h"
#include "core/game_settings.h"
#include "engine/single_instance.h"
#include "engine/world.h"
#include "platform/device.h"
#include "platform/game_services.h"
#include "platform/log.h"
#include "platform/sharing.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"
#include "services/gpgs_ids.h"

namespace numbox {

GoogleleaderboardSimple* GoogleleaderboardSimple::instance(const engine::World& world) {
  return game(world).leaderboard.get();
}

namespace {
constexpr const char* kShareSubject = "Amazing Game";
constexpr const char* kShareText = "I play this new cool game - ";

// The stage being played; off the stage screen, the one it would play next.
int stage_now(engine::World& world) {
  if (const GameManager* gm = GameManager::instance(world)) return gm->currentStage;
  const int stored = saves(world).get(keys::kCurStage);
  // Anything stored below 2 gives stage 1, so 0 becomes 1 while 7 stays 7.
  return stored > 1 ? stored : 1;
}
}  // namespace

platform::GameServices* GoogleleaderboardSimple::services() const {
  return world().platform().game_services;
}

void GoogleleaderboardSimple::awake() {
  engine::claim_single_instance(game(world()).leaderboard, *this);
}

void GoogleleaderboardSimple::RankButtonClick() {
  platform::GameServices* gs = services();
  if (gs == nullptr) return;
  gs->activate();
  // The answer may come after this component is gone, so the callback holds a Ref and does nothing
  // once get() gives null.
  engine::Ref<GoogleleaderboardSimple> self(this);
  gs->sign_in([self](bool ok) {
    if (GoogleleaderboardSimple* g = self.get()) g->AuthenticateHandler(ok);
  });
}

void GoogleleaderboardSimple::AuthenticateHandler(bool success) {
  if (!success) {
    world().log().plain("Login Fail !!");
    return;
  }
  world().log().plain("Login");
  // Both scores are handed over before ShowBoard, so the boards open after the submissions were
  // made.
  SendBoard(stage_now(world()), ID_leaderBoard_Stage);
  SendBoard(saves(world()).get(keys::kBestPerfectNum), ID_leaderBoard_Perfect);
  ShowBoard();
}

void GoogleleaderboardSimple::SendBoard(int num, const std::string& numid) {
  if (platform::GameServices* gs = services()) {
    // The result is dropped: a score that was not accepted is neither retried nor logged.
    gs->report_score(numid, static_cast<long long>(num), [](bool) {});
  }
}

void GoogleleaderboardSimple::ShowBoard() {
  if (platform::GameServices* gs = services()) gs->show_leaderboards();
  world().log().plain("나와라리더보드");
}

void GoogleleaderboardSimple::ConectarGoogle() {
  platform::GameServices* gs = services();
  if (gs == nullptr) return;
  engine::Ref<GoogleleaderboardSimple> self(this);
  gs->sign_in([self](bool ok) {
    if (GoogleleaderboardSimple* g = self.get())
      g->world().log().plain(ok ? "Login" : "Login Fail !!");
  });
}

void GoogleleaderboardSimple::ShowAchievement() {
  if (platform::GameServices* gs = services()) gs->show_achievements();
}

void GoogleleaderboardSimple::Achievement_Stage(int num) {
  const std::string* id = GPGSIds::achievement_for_stage(world(), num);
  // A stage that unlocks nothing gives null here, so callers may pass any stage number.
  if (id == nullptr) return;
  if (platform::GameServices* gs = services()) gs->report_progress(*id, 100.0, [](bool) {});
}

void GoogleleaderboardSimple::RateUs() {
  if (platform::Device* device = world().platform().device) {
    device->open_url(settings(world()).services.storeDetailsAddress + packageName);
  }
}

void GoogleleaderboardSimple::ShareLink() {
  world().log().plain("");
  platform::Sharing* sharing = world().platform().sharing;
  if (sharing == nullptr) return;
  const std::string text = kShareText + settings(world()).services.storeWebAddress + packageName;
  // OnShareCopied is tested because calling an empty std::function throws.
  if (sharing->send_text(kShareSubject, text) == platform::ShareOutcome::Copied && OnShareCopied) {
    OnShareCopied();
  }
}

}  // namespace numbox

#pragma once
// The first-run checker of the first scene: a fresh install wipes the preference store before
// anything else writes to it; every start counts up the open counter.
#include "engine/behaviour.h"
#include "engine/handle.h"

namespace engine {
class World;
}

namespace numbox {

class AccountCkecker : public engine::Behaviour {
 public:
  ENGINE_KIND(AccountCkecker, engine::Behaviour);

  // The one of this world (context/game_context.h); null when there is none.
  static AccountCkecker* instance(const engine::World& world);

  void awake() override;
  void start() override;

  void checkOpenApp();
  void checkGameSpeed();
  // Not run by the start itself; the opening reads "EventView" whoever wrote it.
  void checkEventView();
  void googleLoginReset();
  void AdChecker();

  int openNum = 0;
  int evnetView = 0;
};

}  // namespace numbox

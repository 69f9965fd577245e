#include "save/account_ckecker.h"

#include <string>

#include "context/game_context.h"
#include "engine/game_object.h"
#include "engine/saturating.h"
#include "engine/single_instance.h"
#include "engine/world.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "save/motion_choice.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"

namespace numbox {

AccountCkecker* AccountCkecker::instance(const engine::World& world) {
  return game(world).accountCkecker.get();
}

void AccountCkecker::awake() {
  engine::claim_single_instance(game(world()).accountCkecker, *this);
}

void AccountCkecker::start() {
  if (instance(world()) != this) return;
  checkOpenApp();
  checkGameSpeed();
  // Read once the store is settled: a first run's wipe takes a stale choice with it.
  load_motion_choice(world());
}

void AccountCkecker::checkOpenApp() {
  platform::PreferenceStore& prefs = *world().platform().prefs;
  const platform::PrefValue* stored = prefs.find(keys::kOpenNum.name);
  if (const int* count = stored != nullptr ? std::get_if<int>(stored) : nullptr) {
    openNum = engine::add_saturating(*count, 1);
  } else if (stored != nullptr || prefs.damaged(keys::kOpenNum.name)) {
    // Present but unreadable is not a fresh install: the save stays, the count starts again.
    openNum = 1;
    std::string line = "\"";
    line += keys::kOpenNum.name;
    line +=
        "\": the stored start count cannot be read; the save is kept and the count starts "
        "again at 1";
    world().log().error(line);
  } else if (const std::optional<std::string> kept = prefs.keep_copy()) {
    // A fresh install (or a data reset): nothing earlier may survive, check records included.
    // A store that still holds something is wiped only once a copy of it is kept.
    if (!kept->empty()) {
      world().log().warning(std::string("\"") + std::string(keys::kOpenNum.name) +
                            "\" is missing but the save holds other entries; they are wiped "
                            "as on a first run, and a copy is kept at " +
                            *kept);
    }
    prefs.delete_all();
    openNum = 1;
  } else {
    openNum = 1;
    world().log().error(std::string("\"") + std::string(keys::kOpenNum.name) +
                        "\" is missing but the save holds other entries, and no copy of them "
                        "could be kept; the save is kept and the count starts again at 1");
  }
  saves(world()).set(keys::kOpenNum, openNum);
  world().log().plain("OpenNum : " + std::to_string(openNum));
}

void AccountCkecker::checkGameSpeed() {
  SavedState saved = saves(world());
  if (!saved.has(keys::kGamePlaySpeed)) saved.set(keys::kGamePlaySpeed, 1.0f);
}

// Leaves evnetView equal to what is stored, writing 0 first when the key is absent.
void AccountCkecker::checkEventView() {
  SavedState saved = saves(world());
  if (!saved.has(keys::kEventView)) {
    saved.set(keys::kEventView, 0);
    evnetView = 0;
  } else {
    evnetView = saved.get(keys::kEventView);
  }
}

void AccountCkecker::googleLoginReset() {
  saves(world()).set(keys::kLoginGoogle, 0);
}

void AccountCkecker::AdChecker() {
  SavedState saved = saves(world());
  saved.set(keys::kAdCountPlain, saved.has(keys::kAdCountPlain) ? 1 : 0);
}

}  // namespace numbox

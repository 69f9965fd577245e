#include "save/account_ckecker.h"

#include <string>

#include "engine/game_object.h"
#include "engine/saturating.h"
#include "engine/single_instance.h"
#include "engine/world.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "save/saved_keys.h"

namespace numbox {

engine::Ref<AccountCkecker> AccountCkecker::instance;

void AccountCkecker::awake() {
  engine::claim_single_instance(instance, *this);
}

void AccountCkecker::start() {
  if (instance.get() != this) return;
  checkOpenApp();
  checkGameSpeed();
}

void AccountCkecker::checkOpenApp() {
  platform::PreferenceStore& prefs = *world().platform().prefs;
  const platform::PrefValue* stored = prefs.find(keys::kOpenNum);
  if (const int* count = stored != nullptr ? std::get_if<int>(stored) : nullptr) {
    openNum = engine::add_saturating(*count, 1);
  } else if (stored != nullptr || prefs.damaged(keys::kOpenNum)) {
    // Present but unreadable is not a fresh install: the save stays, the count starts again.
    openNum = 1;
    world().log().error(std::string("\"") + keys::kOpenNum +
                        "\": the stored start count cannot be read; the save is kept and the "
                        "count starts again at 1");
  } else {
    // A fresh install (or a data reset): nothing earlier may survive, check records included.
    prefs.delete_all();
    openNum = 1;
  }
  prefs.set_int(keys::kOpenNum, openNum);
  world().log().plain("OpenNum : " + std::to_string(openNum));
}

void AccountCkecker::checkGameSpeed() {
  platform::PreferenceStore& prefs = *world().platform().prefs;
  if (!prefs.has_key(keys::kGamePlaySpeed)) prefs.set_float(keys::kGamePlaySpeed, 1.0f);
}

void AccountCkecker::checkEventView() {
  platform::PreferenceStore& prefs = *world().platform().prefs;
  if (!prefs.has_key(keys::kEventView)) {
    prefs.set_int(keys::kEventView, 0);
    evnetView = 0;
  } else {
    evnetView = prefs.get_int(keys::kEventView);
  }
}

void AccountCkecker::googleLoginReset() {
  world().platform().prefs->set_int(keys::kLoginGoogle, 0);
}

void AccountCkecker::AdChecker() {
  platform::PreferenceStore& prefs = *world().platform().prefs;
  prefs.set_int(keys::kAdCount, prefs.has_key(keys::kAdCount) ? 1 : 0);
}

}  // namespace numbox

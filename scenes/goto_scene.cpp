/*
 * Runs the opening's timeline: start() sets two timers by device language, one showing t2, the
 * other leaving for the next scene. The timer and Skip() both end in CallLoadScene(), which acts
 * once. CheckEvent() chooses the destination, so it counts only if it runs before that.
 */
#include "scenes/goto_scene.h"

#include "base/language.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "save/account_ckecker.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"
#include "scenes/scene_controller.h"
#include "ui/localization_manager.h"

namespace numbox {

void GotoScene::start() {
  const platform::Device* device = world().platform().device;
  // With no device the language counts as not Korean, giving the longer waits.
  const bool korean = device != nullptr && is_korean(device->language());
  delayTime = korean ? 6.0f : 9.0f;
  delayTime2 = korean ? 3.4f : 5.0f;
  invoke(&GotoScene::CallLoadScene, delayTime);
  invoke(&GotoScene::OnText2, delayTime2);
}

void GotoScene::OnText2() {
  if (t2 != nullptr) t2->set_active(true);
}

void GotoScene::CheckEvent() {
  // The first scene's checker is gone by now; what it kept is in the plain store.
  const AccountCkecker* checker = AccountCkecker::instance(world());
  const int event = checker != nullptr ? checker->evnetView : saves(world()).get(keys::kEventView);
  nextSecneName = event != 0 ? kAttractScene : kTitleScene;
}

void GotoScene::CallLoadScene() {
  // A tap does not cancel the timer set in start(), so its later call still arrives and is dropped
  // here.
  if (called_) return;
  called_ = true;
  saves(world()).set(keys::kNextSecneName, nextSecneName);
  LoadScene(nextSecneName);
}

void GotoScene::LoadScene(const std::string& sceneName) {
  SceneController::LoadLevel(world(), sceneName, requiredCustomDelay ? 1.0f : 0.0f);
}

void GotoScene::LoadPreviousScene() {
  SceneController::LoadPreviousScene(world(), 0);
}

void GotoScene::Skip() {
  const LocalizationManager* texts = LocalizationManager::instance(world());
  // A tap before the texts are ready is ignored, not remembered; a missing manager does not block
  // it.
  if (texts != nullptr && !texts->isReady) return;
  CallLoadScene();
}

}  // namespace numbox

#include "scenes/load_requested_scene.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/number_text.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/world.h"
#include "platform/log.h"
#include "scenes/loading_between_scenes.h"

namespace numbox {

void LoadRequestedScene::start() {
  LoadLevel();
}

void LoadRequestedScene::LoadLevel() {
  if (loadingScreenBG != nullptr) loadingScreenBG->set_active(true);
  if (progBar != nullptr) progBar->object().set_active(true);
  if (loadingText != nullptr) {
    loadingText->object().set_active(true);
    loadingText->set_text("Loading...");
  }
  // Both sequences wait a second before they read the name, which is set within this frame.
  start_sequence(isFackeLoadingBar ? FakeProgress() : RealProgress());
  nextSecneName = requested_scene(world());
}

engine::Sequence LoadRequestedScene::RealProgress() {
  co_await engine::wait_seconds(1.0f);
  ao = world().load_scene_async(nextSecneName);
  ao->allow_activation = false;
  const engine::SceneLoad* load = ao.get();
  bool shown_full = false;
  while (!load->done()) {
    const float p = load->progress();
    if (progBar != nullptr && !shown_full) progBar->set_value(p);
    world().log().plain(engine::general_text(progBar != nullptr ? progBar->value() : p, 6));
    if (p == 0.9f) {
      if (progBar != nullptr) progBar->set_value(1.0f);
      if (loadingText != nullptr) loadingText->set_text("ok");
      // The full bar and "ok" are drawn once before the scene comes in, which happens at the
      // end of the frame that allows it.
      if (shown_full) ao->allow_activation = true;
      shown_full = true;
    }
    co_await engine::next_frame();
  }
}

engine::Sequence LoadRequestedScene::FakeProgress() {
  co_await engine::wait_seconds(1.0f);
  // Without a bar there is nothing to fill: it counts as full.
  const engine::Slider* bar = progBar;
  while (bar != nullptr && bar->value() != 1.0f) {
    // The cap makes the last step land on exactly 1.0f, which both loops test for; with 0.1 every
    // 0.1 s an empty bar fills in about a second. fakeIncrement has to be positive.
    progBar->set_value(std::min(1.0f, bar->value() + fakeIncrement));
    co_await engine::wait_seconds(fakeTiming);
  }
  while (bar == nullptr || bar->value() == 1.0f) {
    if (loadingText != nullptr) loadingText->set_text("ok");
    // loadingSC doubles as the mark that the key was taken, so F on later frames makes no second
    // controller.
    if (world().input().key_pressed('F') && !loadingSC) LoadRequestedScenee();
    co_await engine::next_frame();
  }
}

void LoadRequestedScene::LoadRequestedScenee() {
  loadingSC = std::make_unique<LoadingSceneController>(world());
}

}  // namespace numbox

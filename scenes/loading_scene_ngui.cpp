/*
 * Takes the requested scene's name from the world, starts its load in the background and polls
 * that load once a frame, passing the progress to the slider and the log until it is done.
 */
#include "scenes/loading_scene_ngui.h"

#include "engine/number_text.h"
#include "engine/ui/slider.h"
#include "engine/world.h"
#include "platform/log.h"
#include "scenes/loading_between_scenes.h"

namespace numbox {

void LoadingSceneNGUI::start() {
  // Set before NextLoadLevel, whose sequence reads the name.
  nextSecneName = requested_scene(world());
  NextLoadLevel();
}

void LoadingSceneNGUI::NextLoadLevel() {
  start_sequence(LoadScene());
}

engine::Sequence LoadingSceneNGUI::LoadScene() {
  load_ = world().load_scene_async(nextSecneName);
  const engine::SceneLoad* load = load_.get();
  while (true) {
    if (load->done()) {
      if (_LoadingBar != nullptr) _LoadingBar->set_value(1.0f);
      co_return;
    }
    if (_LoadingBar != nullptr) _LoadingBar->set_value(load->progress());
    world().log().plain(engine::general_text(load->progress(), 6));
    co_await engine::next_frame();
  }
}

}  // namespace numbox

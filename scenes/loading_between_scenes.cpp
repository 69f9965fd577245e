/*
 * Checks the stored scene name, starts loading the result and holds the switch back for a minimum
 * time. start has to create the load before the sequence runs, since the sequence uses
 * async_operation at once. The sequence forbids activation and shows progress; update counts the
 * time and is the one place that allows activation again.
 */
#include "scenes/loading_between_scenes.h"

#include <algorithm>

#include "core/scene_names.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/world.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"
#include "ui/localization_manager.h"
#include "ui/text_keys.h"

namespace numbox {

std::string requested_scene(engine::World& world) {
  std::string name = saves(world).get(keys::kNextSecneName);
  // The running scene's name is refused too, or the loading screen would load itself again.
  if (world.scenes().find(name) == nullptr || name == world.scene_name()) {
    world.log().warning("LoadingScene: \"" + name + "\" names no scene to load; the title follows");
    name = kTitleScene;
  }
  return name;
}

void Loading_between_scenes::start() {
  nextSecneName = requested_scene(world());
  async_operation = world().load_scene_async(nextSecneName);
  start_sequence(LoadScene());
  if (loadingText != nullptr)
    loadingText->set_text(LocalizationManager::G(world(), text::kLoading));
}

engine::Sequence Loading_between_scenes::LoadScene() {
  async_operation->allow_activation = false;
  if (IsDone) co_return;
  IsDone = true;
  const engine::SceneLoad* load = async_operation.get();
  while (load->progress() < 0.9f) {
    if (slider != nullptr) slider->set_value(load->progress());
    co_await engine::next_frame();
  }
}

void Loading_between_scenes::update(float dt) {
  fTime += dt;
  // Seconds serve as the fill, cut at 1: at 1.5 s this gives a full bar while activation still
  // waits for 2 s.
  if (slider != nullptr) slider->set_value(std::min(fTime, 1.0f));
  if (fTime >= kMinimumSeconds && async_operation) async_operation->allow_activation = true;
}

}  // namespace numbox

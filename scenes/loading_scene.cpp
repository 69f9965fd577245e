/*
 * Builds the loading screen: a camera, the mark, a progress bar and a text under one centred node,
 * then the one controller the settings name. The controller gets pointers to the parts it drives.
 * It moves the bar through the slider's value, and the slider's change callback resizes the
 * visible fill.
 */
#include "base/pictures.h"
#include "core/game_settings.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "platform/log.h"
#include "scenes/flow_scenes.h"
#include "scenes/load_requested_scene.h"
#include "scenes/loading_between_scenes.h"
#include "scenes/loading_scene_ngui.h"
#include "scenes/screen_parts.h"
#include "ui/ui_factory.h"

namespace numbox {

namespace {

constexpr engine::Vec2 kBar{760, 44};

// The bar: a track, and a fill that grows from the left with the slider's value.
engine::Slider& progress_bar(engine::World& world, engine::GameObject& parent) {
  const Palette& p = settings(world).palette;
  engine::Sprite& track =
      ui::picture(world, &parent, "ProgressBar", pictures::kButton, kBar, {0, -260}, p.ColorFloor);
  auto& slider = track.object().add<engine::Slider>();
  slider.set_size(kBar);
  // Fully transparent, so the slider itself draws nothing over the track and fill sprites.
  slider.set_color({0, 0, 0, 0});
  engine::Sprite& fill =
      ui::picture(world, &track.object(), "Fill", pictures::kButton, {0, kBar.y}, {}, p.ColorPlus);
  const engine::ObjectId fill_id = fill.object().id();
  engine::Sprite* fill_sprite = &fill;
  // The callback holds a plain sprite pointer, so it resolves the fill's id first and leaves the
  // pointer alone once that object is gone.
  slider.on_change = [in = &world, fill_id, fill_sprite](float value) {
    if (in->resolve(fill_id) == nullptr) return;
    const float w = kBar.x * value;
    fill_sprite->set_size({w, kBar.y});
    // The fill is placed by its middle, so it shifts as it widens to keep its left edge on the
    // track's. At 0.5 the width is 380 and x is -190, which puts the left edge at -380, half of
    // 760.
    fill_sprite->object().set_local_position({(w - kBar.x) * 0.5f, 0, 0});
  };
  // The place the callback would give for value 0, set here because it has not run yet.
  fill.object().set_local_position({-kBar.x * 0.5f, 0, 0});
  return slider;
}

}  // namespace

void build_loading_scene(engine::World& world) {
  const GameSettings& s = settings(world);
  world.begin_build();
  ui::screen_camera(world, 0, true);
  engine::GameObject& root = ui::node(world, nullptr, "UI Root");
  const engine::Vec2 middle{0.5f, 0.5f};
  engine::GameObject& centre = ui::node(world, &root, "Centre", {0, 0}, &middle);
  build_mark(world, centre, {0, 200}, 0.6f);
  engine::Slider& bar = progress_bar(world, centre);
  engine::Label& text = ui::label(world, &centre, "LoadingText", "", 56, {0, -360}, {800, 0});

  if (s.LoadingController == "LoadRequestedScene") {
    auto& c = root.add<LoadRequestedScene>();
    c.loadingScreenBG = &centre;
    c.progBar = &bar;
    c.loadingText = &text;
    c.isFackeLoadingBar = s.isFackeLoadingBar;
    c.fakeIncrement = s.fakeIncrement;
    c.fakeTiming = s.fakeTiming;
  } else if (s.LoadingController == "LoadingSceneNGUI") {
    root.add<LoadingSceneNGUI>()._LoadingBar = &bar;
  } else {
    // An unknown name still gets a controller, with a warning; the default's own name passes
    // silently.
    if (s.LoadingController != "Loading_between_scenes") {
      world.log().warning("LoadingScene: no loading controller \"" + s.LoadingController +
                          "\"; Loading_between_scenes shows the bar");
    }
    auto& c = root.add<Loading_between_scenes>();
    c.slider = &bar;
    c.loadingText = &text;
  }
  ui::stack(root, 0);
  world.end_build();
}

}  // namespace numbox

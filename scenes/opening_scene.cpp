/*
 * Builds the opening screen: the game's mark above two texts, with a fully transparent button over
 * them. The GotoScene on the UI root takes the button's tap and holds the second text, which
 * starts switched off. Everything is created between begin_build and end_build, and ui::stack runs
 * once the tree is complete.
 */
#include "core/sound_cue.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/mask_effect.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/world.h"
#include "scenes/esc_script.h"
#include "scenes/flow_scenes.h"
#include "scenes/goto_scene.h"
#include "scenes/screen_parts.h"
#include "ui/localization_ui_label.h"
#include "ui/text_keys.h"
#include "ui/ui_factory.h"

namespace numbox {

void build_opening_scene(engine::World& world) {
  world.begin_build();
  ui::screen_camera(world, 0, true).object().add<engine::MaskEffect>();
  engine::GameObject& root = ui::node(world, nullptr, "UI Root");
  auto& opening = root.add<GotoScene>();
  opening.CheckEvent();
  root.add<EntranceSound>().sound = platform::Sound::Opening;

  const engine::Vec2 middle{0.5f, 0.5f};
  engine::GameObject& centre = ui::node(world, &root, "Centre", {0, 0}, &middle);
  // At 0.8 of the title's size the mark covers about 560 x 384 units.
  build_mark(world, centre, {0, 360}, 0.8f);
  localize(ui::label(world, &centre, "Text1", "", 64, {0, -120}, {900, 0}), text::kOpening1);
  engine::Label& second = ui::label(world, &centre, "Text2", "", 54, {0, -300}, {900, 150});
  localize(second, text::kOpening2);
  // Only the first text shows at the start; t2 hands this one to the controller.
  second.object().set_active(false);
  opening.t2 = &second.object();

  // The whole screen takes the tap that skips the rest of the opening.
  engine::Button& skip =
      ui::button(world, &centre, "Opening", {}, {6000, 6000}, {0, 0}, {}, {1, 1, 1, 0});
  skip.bind(opening, &GotoScene::Skip);
  root.add<EscScript>();
  ui::stack(root, 0);
  world.end_build();
}

}  // namespace numbox

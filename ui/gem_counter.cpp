/*
 * Assembles the gem icon, the number label and the wallet component under one node anchored to the
 * parent's top-right corner.
 */
#include "ui/gem_counter.h"

#include "base/pictures.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "save/gem_set_controller.h"
#include "ui/ui_factory.h"

namespace numbox {

engine::GameObject& build_gem_counter(engine::World& world, engine::GameObject& parent) {
  const engine::Vec2 corner{1, 1};
  engine::GameObject& set = ui::node(world, &parent, "GemSet", {-190, -130}, &corner);
  auto& wallet = set.add<GemSetController>();
  ui::picture(world, &set, "GemIcon", pictures::kGem, {84, 84}, {-70, 0});
  engine::Label& count = ui::label(world, &set, "GemNumlbl", "", 72, {55, 0}, {170, 0});
  count.set_bold(true);
  // The label starts empty; the wallet reaches it through this plain pointer, both living under
  // the same node.
  wallet.GemNumlbl = &count;
  return set;
}

}  // namespace numbox

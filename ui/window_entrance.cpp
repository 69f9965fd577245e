/*
 * Enabling starts a fade-and-grow tween whose completion holds every layer but the UI; disabling
 * cancels it, lifts the hold and restores full size and opacity.
 */
#include "ui/window_entrance.h"

#include "engine/game_object.h"
#include "engine/tweens.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"
#include "engine/world.h"

namespace numbox {

void WindowEntrance::on_enable() {
  engine::GameObject& self = object();
  if (auto* group = self.get<engine::Widget>()) group->set_alpha(kFromAlpha);
  self.set_local_scale({kFromScale, kFromScale, 1});
  engine::Tween in(self);
  // BackOut overshoots, so the scale briefly passes 1 before settling, while QuadOut keeps alpha
  // within 1.
  in.fade_to(1, kSeconds, engine::Ease::QuadOut)
      .join()
      .scale_to(1, kSeconds, engine::Ease::BackOut)
      .on_complete([w = &world(), id = self.id()] {
        // Everything but the UI layer is under the window.
        if (w->resolve(id) != nullptr) w->tweens().hold_layers(~(1u << engine::kUiLayer));
      });
  world().tweens().kill(entrance_);
  entrance_ = world().tweens().play(std::move(in));
}

void WindowEntrance::on_disable() {
  // Killed before the hold is cleared, so closing mid-entrance leaves no hold behind.
  world().tweens().kill(entrance_);
  world().tweens().hold_layers(0);
  object().set_local_scale({1, 1, 1});
  if (auto* group = object().get<engine::Widget>()) group->set_alpha(1);
}

}  // namespace numbox

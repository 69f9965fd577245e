/*
 * Plays a short swell on the star's object at each enabling: up to 1.3 times its size, then back
 * to 1, 0.22 seconds in all.
 */
#include "ui/star_view.h"

#include "engine/game_object.h"
#include "engine/world.h"

namespace numbox {

void StarView::on_enable() {
  engine::GameObject* star = &object();
  mySequence = world().tweens().play(engine::Tween(*star)
                                         .on_start([star] {
                                           // Starts from full size even if an earlier pop was cut
                                           // off midway.
                                           star->set_local_scale({1, 1, 1});
                                         })
                                         .scale_to(kPopScale, kPopTime, engine::Ease::QuintOut)
                                         .scale_to(1.0f, kSettleTime, engine::Ease::CubicOut)
                                         .keep());
}

}  // namespace numbox

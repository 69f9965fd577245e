#include "ui/hud_hp.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace numbox {

void HUDHP::fixed_update(float) {
  const engine::GameObject* followed = world().resolve(target);
  if (followed == nullptr || worldCam == nullptr || uiCam == nullptr) return;
  object().set_world_position(
      uiCam->viewport_to_world(worldCam->world_to_viewport(followed->world_position())));
  const engine::Vec3 local = object().local_position();
  // Halves go to the even neighbour, as the default rounding mode does.
  object().set_local_position({std::nearbyint(local.x), std::nearbyint(local.y), 0});
}

}  // namespace numbox

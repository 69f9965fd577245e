/*
 * Turns touches into movement, frame by frame, around charTarget, which must be set from outside:
 * without it update does nothing. A one-finger drag turns the target sideways and swings the
 * camera found by start over it, while a pinch moves this behaviour's own object along its line to
 * the target.
 */
#include "core/touch_cam_con.h"

#include <cmath>
#include <numbers>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace numbox {

namespace {
// Turns `point` about the world x axis through `pivot`.
engine::Vec3 turn_about_x(engine::Vec3 point, engine::Vec3 pivot, float degrees) {
  // With 90 degrees, a point 1 above the pivot ends 1 in front of it on +z.
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float y = point.y - pivot.y, z = point.z - pivot.z;
  return {point.x, pivot.y + y * std::cos(r) - z * std::sin(r),
          pivot.z + y * std::sin(r) + z * std::cos(r)};
}
}  // namespace

void TouchCamCon::start() {
  for (engine::Camera* camera : world().cameras()) {
    // The search goes on after a match, so the last tagged camera wins.
    if (camera->object().tag() == "MainCamera") cameratarget = camera;
  }
}

void TouchCamCon::update(float) {
  if (charTarget == nullptr) return;
  const engine::Vec3 target = charTarget->world_position();
  const engine::Vec3 dir = engine::normalized(object().world_position() - target);
  const auto& touches = world().input().touches;
  if (touches.size() == 1 && touches[0].phase == engine::TouchPhase::Moved) {
    const engine::Touch& t = touches[0];
    PrevPoint = t.position - t.delta;
    engine::Vec3 turn = charTarget->local_rotation();
    turn.y += -(t.position.x - PrevPoint.x);
    charTarget->set_local_rotation(turn);
    if (cameratarget != nullptr) {
      engine::GameObject& cam = cameratarget->object();
      const float degrees = -0.5f * (t.position.y - PrevPoint.y);
      cam.set_world_position(turn_about_x(cam.world_position(), target, degrees));
      engine::Vec3 r = cam.local_rotation();
      // Position and pitch take the same angle, so the view turns along with the swing; changing
      // only one would let the target drift out of sight.
      r.x += degrees;
      cam.set_local_rotation(r);
    }
    PrevPoint = t.position;
  } else if (touches.size() == 2) {
    const engine::Touch& a = touches[0];
    const engine::Touch& b = touches[1];
    const float before = ((a.position - a.delta) - (b.position - b.delta)).length();
    const float now = (a.position - b.position).length();
    // Fingers spreading from 200 to 260 pixels give -60 * 0.05, a move of 3 units towards the
    // target.
    object().set_world_position(object().world_position() +
                                dir * ((before - now) * orthoZoomSpeed));
  }
}

}  // namespace numbox

/*
 * Converts between world, viewport and screen positions and supplies the matrices for drawing.
 * Everything rests on basis and on the half extents, so the conversions and the projection agree
 * on what is visible. The camera is registered with the world from awake until on_destroy.
 */
#include "engine/camera.h"

#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

void Camera::awake() {
  world().register_camera(this);
}
void Camera::on_destroy() {
  world().unregister_camera(this);
}

float Camera::aspect() const {
  const Vec2 screen = world().screen_size();
  return screen.y > 0 ? screen.x / screen.y : 1.0f;
}

void Camera::basis(Vec3& origin, Vec3& right, Vec3& up, Vec3& forward) const {
  const Mat4 m = object().world_matrix();
  origin = m.transform_point({0, 0, 0});
  // Normalised so that a scaled object does not change the visible size.
  right = normalized(m.transform_vector({1, 0, 0}));
  up = normalized(m.transform_vector({0, 1, 0}));
  forward = normalized(m.transform_vector({0, 0, 1}));
}

Vec3 Camera::world_to_viewport(Vec3 p) const {
  Vec3 o, r, u, f;
  basis(o, r, u, f);
  const Vec3 d = p - o;
  const float half_h = orthographic_size, half_w = orthographic_size * aspect();
  // With size 5 and aspect 2 the half width is 10, so a point 5 to the right of the camera gets x
  // = 5 / 20 + 0.5 = 0.75.
  return {dot(d, r) / (2 * half_w) + 0.5f, dot(d, u) / (2 * half_h) + 0.5f, dot(d, f)};
}

Vec3 Camera::viewport_to_world(Vec3 v) const {
  Vec3 o, r, u, f;
  basis(o, r, u, f);
  const float half_h = orthographic_size, half_w = orthographic_size * aspect();
  return o + r * ((v.x - 0.5f) * 2 * half_w) + u * ((v.y - 0.5f) * 2 * half_h) + f * v.z;
}

Vec3 Camera::world_to_screen(Vec3 p) const {
  const Vec3 v = world_to_viewport(p);
  const Vec2 s = world().screen_size();
  return {v.x * s.x, v.y * s.y, v.z};
}

Vec3 Camera::screen_to_world(Vec3 p) const {
  const Vec2 s = world().screen_size();
  // A screen without size maps to the viewport's 0 instead of dividing by zero.
  return viewport_to_world({s.x > 0 ? p.x / s.x : 0, s.y > 0 ? p.y / s.y : 0, p.z});
}

Mat4 Camera::view_matrix() const {
  // Rows of the view are the camera's axes; forward maps to -z as GL expects.
  Vec3 o, r, u, f;
  basis(o, r, u, f);
  Mat4 v;
  v.m[0] = {r.x, u.x, -f.x, 0};
  v.m[1] = {r.y, u.y, -f.y, 0};
  v.m[2] = {r.z, u.z, -f.z, 0};
  // Moves the camera's origin to zero; the third term is positive because forward is negated.
  v.m[3] = {-dot(r, o), -dot(u, o), dot(f, o), 1};
  return v;
}

Mat4 Camera::projection_matrix() const {
  const float half_h = orthographic_size, half_w = orthographic_size * aspect();
  return Mat4::orthographic(-half_w, half_w, -half_h, half_h, near_clip, far_clip);
}

}  // namespace engine

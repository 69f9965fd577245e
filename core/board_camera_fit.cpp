/*
 * Fits an orthographic camera to a board by measuring the board's corners in the current view,
 * working out the share of the screen left free, then changing the camera's size and sliding its
 * object along its own right and up axes. A call to fit stores the board and applies at once; each
 * update applies again, so a changed window or inset is followed. Until fit has given positive
 * dimensions, nothing moves.
 */
#include "core/board_camera_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/layout.h"
#include "engine/world.h"

namespace numbox {

void BoardCameraFit::fit(int columns, int rows) {
  columns_ = columns;
  rows_ = rows;
  apply();
}

void BoardCameraFit::update(float) {
  apply();
}

void BoardCameraFit::apply() {
  auto* camera = object().get<engine::Camera>();
  if (camera == nullptr || columns_ <= 0 || rows_ <= 0) return;
  const float aspect = camera->aspect();
  const float size = camera->orthographic_size;
  if (aspect <= 0 || size <= 0) return;
  // The board's bounds in the camera's own units (orthographic: they do not depend on its size).
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  // Cells are centred on whole coordinates, so 3 columns span -0.5 to 2.5. All eight corners count
  // because the camera may be tilted.
  for (float x : {-0.5f, static_cast<float>(columns_) - 0.5f}) {
    for (float y : {board_bottom, board_top}) {
      for (float z : {-0.5f, static_cast<float>(rows_) - 0.5f}) {
        const engine::Vec3 v = camera->world_to_viewport({x, y, z});
        // Viewport 0.5 is the centre and size is half the view's height: at size 5, a viewport y
        // of 0.75 is 2.5 units up.
        const float ux = (v.x - 0.5f) * 2 * size * aspect, uy = (v.y - 0.5f) * 2 * size;
        x0 = std::min(x0, ux), x1 = std::max(x1, ux);
        y0 = std::min(y0, uy), y1 = std::max(y1, uy);
      }
    }
  }
  // The room as shares of the screen.
  const engine::World& w = world();
  const engine::World::Insets in = w.safe_insets();
  const float k = engine::ui_units_per_pixel(w);
  const float uh = engine::ui_height(w), uw = engine::ui_width(w);
  const float r_bottom = (room_bottom + in.bottom * k) / uh;
  const float r_top = 1 - (room_top + in.top * k) / uh;
  const float r_left = (room_side + in.left * k) / uw;
  const float r_right = 1 - (room_side + in.right * k) / uw;
  // The floor keeps the divisors below positive when margins and insets use up the screen.
  const float room_h = std::max(0.05f, r_top - r_bottom);
  const float room_w = std::max(0.05f, r_right - r_left);
  const float cell = std::abs(y1 - y0) / static_cast<float>(rows_);
  // A larger size draws smaller, so the largest of the three meets every limit. With 2 rows 2
  // units high and room_h 0.5, height asks for 2 but the cell limit 1 / 0.48 gives 2.08 and wins.
  const float wanted = std::max(
      {(y1 - y0) / (2 * room_h), (x1 - x0) / (2 * aspect * room_w), cell / (2 * largest_cell)});
  // Aim so the board's middle falls on the room's middle.
  const float want_x = ((r_left + r_right) * 0.5f - 0.5f) * 2 * wanted * aspect;
  const float want_y = ((r_bottom + r_top) * 0.5f - 0.5f) * 2 * wanted;
  // The board appears to move against the camera: to show a middle now at 0 at -0.5, the camera
  // goes up 0.5.
  const float shift_x = (x0 + x1) * 0.5f - want_x, shift_y = (y0 + y1) * 0.5f - want_y;
  if (std::abs(wanted - size) < 1e-4f && std::abs(shift_x) < 1e-4f && std::abs(shift_y) < 1e-4f) {
    return;
  }
  // The camera's right and up in the world, one camera unit long.
  const engine::Vec3 centre = camera->viewport_to_world({0.5f, 0.5f, 0});
  // Must be measured before the size changes below, since the division uses the old size.
  const engine::Vec3 right =
      (camera->viewport_to_world({1, 0.5f, 0}) - centre) * (1 / (size * aspect));
  const engine::Vec3 up = (camera->viewport_to_world({0.5f, 1, 0}) - centre) * (1 / size);
  object().set_world_position(object().world_position() + right * shift_x + up * shift_y);
  camera->orthographic_size = wanted;
  world().mark_dirty();
}

}  // namespace numbox

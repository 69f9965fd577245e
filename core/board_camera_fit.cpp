#include "core/board_camera_fit.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace numbox {

void BoardCameraFit::fit(float size, float half_width) {
  size_ = size;
  half_width_ = half_width;
  apply();
}

void BoardCameraFit::update(float) {
  apply();
}

void BoardCameraFit::apply() {
  auto* camera = object().get<engine::Camera>();
  if (camera == nullptr || size_ <= 0) return;
  const float aspect = camera->aspect();
  const float wanted = aspect > 0 ? std::max(size_, half_width_ / aspect) : size_;
  if (wanted == camera->orthographic_size) return;
  camera->orthographic_size = wanted;
  world().mark_dirty();
}

}  // namespace numbox

#include "scenes/esc_script.h"

#include "engine/world.h"
#include "platform/device.h"

namespace numbox {

void EscScript::update(float) {
  if (!world().input().back_pressed) return;
  if (back) {
    auto step = back;  // the step may change the scene
    step();
    return;
  }
  if (platform::Device* device = world().platform().device) device->quit();
}

}  // namespace numbox

#include "scenes/esc_script.h"

#include "engine/world.h"
#include "platform/device.h"

namespace numbox {

void EscScript::update(float) {
  if (!world().input().back_pressed) return;
  if (back) {
    // Out of the script while it runs: the step may set another. (A scene change waits for
    // the frame's end.)
    engine::Callback<void()> step = std::move(back);
    step();
    if (!back) back = std::move(step);
    return;
  }
  if (platform::Device* device = world().platform().device) device->quit();
}

}  // namespace numbox

#include "backends/desktop/window_size.h"

#include <algorithm>

namespace desktop {

WindowSize start_window_size(std::optional<WindowSize> usable, std::optional<int> width,
                             std::optional<int> height) {
  WindowSize size = kPreferredWindow;
  if (width || height) {
    // One side asked for: the other keeps the portrait's shape.
    size.width = width.value_or(*height * kPreferredWindow.width / kPreferredWindow.height);
    size.height = height.value_or(*width * kPreferredWindow.height / kPreferredWindow.width);
    return size;
  }
  if (!usable) return size;
  const int room_w = usable->width - kWindowFrame.width;
  const int room_h = usable->height - kWindowFrame.height;
  // The smaller of the two scales, never above the preferred size nor below the window's least.
  const double scale = std::clamp(
      std::min(double(room_w) / size.width, double(room_h) / size.height), 180.0 / size.width, 1.0);
  return {int(size.width * scale), int(size.height * scale)};
}

}  // namespace desktop

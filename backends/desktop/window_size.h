#pragma once
// The window's size at start: the 9 : 16 portrait of a phone, 540 x 960 points, made smaller
// (the same shape) where the screen's usable area cannot hold it with its frame, so that the
// bottom row stays on a 1280 x 720 or 1366 x 768 laptop. Sizes asked for on the command line
// stand as asked.
#include <optional>

namespace desktop {

struct WindowSize {
  int width = 0, height = 0;
  bool operator==(const WindowSize&) const = default;
};

inline constexpr WindowSize kPreferredWindow{540, 960};
// Room for the title bar and borders a window manager adds around the window.
inline constexpr WindowSize kWindowFrame{16, 48};

// `usable`: the display's usable area (less panels and task bars); none when it is not known.
WindowSize start_window_size(std::optional<WindowSize> usable, std::optional<int> width,
                             std::optional<int> height);

}  // namespace desktop

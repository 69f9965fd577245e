#pragma once
// Where a frame differs from the one before it, from the two draw lists: the pixels to draw again
// when the framebuffer still holds the last frame. A pixel outside every rectangle is covered by
// the same draws, with the same contents, in the same order, so drawing it again would give it
// the value it has.
#include <vector>

#include "backends/gles/draw_list.h"

namespace gles {

// Pixels [x0, x1) x [y0, y1), rows counted up from the bottom as GL counts them.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
};

struct FrameDamage {
  bool whole = false;            // every pixel
  std::vector<PixelRect> rects;  // else these, apart; none when nothing changed
};

// A frame drawn this many rectangles at a time at most; each is the whole frame's draws again
// under a scissor, so a few small ones beat one that spans them all.
inline constexpr std::size_t kMostDamageRects = 4;

FrameDamage frame_damage(const DrawList& last, const DrawList& next, int width, int height);

}  // namespace gles

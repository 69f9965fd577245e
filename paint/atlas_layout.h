#pragma once
// Where each picture of an atlas lies: shelves, tallest first, in the width that leaves the
// least empty space (the texture the GPU holds is no bigger than its pictures need).
#include <span>
#include <vector>

#include "paint/paint.h"

namespace paint {

// Transparent space around every picture: filtering (down to 1/8 size) never reaches a
// neighbour. Places and sizes stay multiples of it, so every smaller copy halves exactly.
inline constexpr int kAtlasGap = 8;

struct Place {
  int x = 0, y = 0;
};

struct AtlasLayout {
  int width = 0, height = 0;
  std::vector<Place> places;  // in the order of the drawings
};

AtlasLayout lay_out(std::span<const Drawing> drawings);

// The whole atlas, straight RGBA, transparent between the pictures.
std::vector<unsigned char> paint_atlas(std::span<const Drawing> drawings,
                                       const AtlasLayout& layout);

}  // namespace paint

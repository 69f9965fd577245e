/*
 * Packs drawings into one texture and paints them there. Each candidate width is packed afresh and
 * the smallest result kept. Painting looks places up by drawing index, so it needs the same
 * drawings in the same order.
 */
#include "paint/atlas_layout.h"

#include <algorithm>
#include <cstdlib>

#include "base/sort.h"

namespace paint {

namespace {

constexpr int kMaxWidth = 1024;

AtlasLayout shelves(std::span<const Drawing> drawings, int width) {
  std::vector<std::size_t> order(drawings.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  engine::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return drawings[a].height > drawings[b].height;
  });
  AtlasLayout layout;
  layout.width = width;
  layout.places.resize(drawings.size());
  int x = kAtlasGap, y = kAtlasGap, shelf = 0;
  for (std::size_t i : order) {
    const Drawing& d = drawings[i];
    // Drawings of 24x24 and 40x16 at width 56: 40 + 40 + 8 passes 56, so the second goes to (8,
    // 40) and the height is 64.
    if (x + d.width + kAtlasGap > width) {
      x = kAtlasGap;
      y += shelf + kAtlasGap;
      shelf = 0;
    }
    layout.places[i] = {x, y};
    x += d.width + kAtlasGap;
    shelf = std::max(shelf, d.height);
  }
  layout.height = y + shelf + kAtlasGap;
  return layout;
}

}  // namespace

AtlasLayout lay_out(std::span<const Drawing> drawings) {
  int widest = 0;
  for (const Drawing& d : drawings) widest = std::max(widest, d.width);
  AtlasLayout best;
  // Starting at the widest drawing plus two gaps lets every drawing fit on a fresh shelf. One
  // wider than 1008 leaves no width to try, and the layout comes back empty.
  for (int width = widest + 2 * kAtlasGap; width <= kMaxWidth; width += kAtlasGap) {
    AtlasLayout l = shelves(drawings, width);
    const long area = static_cast<long>(l.width) * l.height;
    const long best_area = static_cast<long>(best.width) * best.height;
    // Width 0 means nothing is kept yet; its area of 0 would otherwise beat every candidate.
    if (best.width == 0 || area < best_area ||
        (area == best_area && std::abs(l.width - l.height) < std::abs(best.width - best.height))) {
      best = std::move(l);
    }
  }
  return best;
}

std::vector<unsigned char> paint_atlas(std::span<const Drawing> drawings,
                                       const AtlasLayout& layout) {
  std::vector<unsigned char> atlas(static_cast<std::size_t>(layout.width) * layout.height * 4, 0);
  const int stride = layout.width * 4;
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    const Place at = layout.places[i];
    render(drawings[i], atlas.data() + static_cast<std::ptrdiff_t>(at.y) * stride + at.x * 4,
           stride);
  }
  return atlas;
}

}  // namespace paint

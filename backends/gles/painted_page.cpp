/*
 * Registers the UI drawings as the first atlas page and paints them one at a time. Placing gives
 * each drawing its rectangle, marked unpainted, and makes no pixels. Painting starts a part by
 * name, then fills it over one or more calls until one returns true. Both use one index for
 * drawings and places, so the two lists must keep the same order.
 */
#include "backends/gles/painted_page.h"

#include "paint/atlas_layout.h"
#include "paint/ui_pictures.h"

namespace gles {

namespace {

// Computed on the first call and kept, so registered places and painted parts agree.
const paint::AtlasLayout& layout() {
  static const paint::AtlasLayout kept = paint::lay_out(paint::ui_pictures());
  return kept;
}

}  // namespace

void place_painted_pictures(PictureAtlas& atlas) {
  const auto& drawings = paint::ui_pictures();
  const paint::AtlasLayout& at = layout();
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    const paint::Drawing& d = drawings[i];
    Picture p;
    p.x = static_cast<float>(at.places[i].x);
    p.y = static_cast<float>(at.places[i].y);
    p.w = static_cast<float>(d.width);
    p.h = static_cast<float>(d.height);
    for (int k = 0; k < 4; ++k) p.border[k] = static_cast<float>(d.border[k]);
    p.unpainted = true;
    atlas.add(d.name, p, at.width, at.height);
  }
  atlas.add_open_page(kShopPage);
}

bool start_part(const std::string& name, PaintedPart& out) {
  const auto& drawings = paint::ui_pictures();
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    const paint::Drawing& d = drawings[i];
    if (name != d.name) continue;
    constexpr int gap = paint::kAtlasGap;
    // The part begins one gap before the picture's place, and paint_rows draws one gap in, so the
    // picture lands exactly on its place.
    out.x = layout().places[i].x - gap;
    out.y = layout().places[i].y - gap;
    out.picture = static_cast<int>(i);
    out.rows = 0;
    Image& image = out.image;
    image.width = d.width + 2 * gap;
    image.height = d.height + 2 * gap;
    image.channels = 4;
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);
    return true;
  }
  return false;
}

bool paint_rows(PaintedPart& part, int rows) {
  const auto& drawings = paint::ui_pictures();
  if (part.picture < 0 || part.picture >= static_cast<int>(drawings.size())) return false;
  const paint::Drawing& d = drawings[static_cast<std::size_t>(part.picture)];
  if (part.rows >= d.height) return true;
  constexpr int gap = paint::kAtlasGap;
  const int stride = part.image.width * 4;
  // Comparing with the rows left avoids overflow for a huge `rows`: of 10 rows with 8 done, asking
  // 5 gives 5 >= 2, so it ends at 10.
  const int end = rows >= d.height - part.rows ? d.height : part.rows + rows;
  paint::render(d, part.image.pixels.data() + gap * stride + gap * 4, stride, part.rows, end);
  part.rows = end;
  if (end < d.height) return false;
  // Reached once per part, since a whole one returns early above; multiplying twice would darken
  // translucent pixels.
  premultiply(part.image);
  return true;
}

bool paint_part(const std::string& name, PaintedPart& out) {
  // The image's height includes both gaps, so it covers every row in one call.
  return start_part(name, out) && paint_rows(out, out.image.height);
}

}  // namespace gles

#pragma once
// The first picture page, what every screen draws, painted here (paint/ui_pictures.h) instead of
// read from a file, so the page downloads none of it. The shop's page stays a file, named as an
// open later page. Each picture is painted on its own, when first drawn or a few rows a frame
// behind the first, so painting never makes the first frame later.
#include <string>

#include "backends/gles/image_file.h"
#include "backends/gles/picture_atlas.h"

namespace gles {

// The later page of the shop's pictures ("shop_atlas.json" and ".png").
inline constexpr const char* kShopPage = "shop_atlas";

// Gives `atlas` the first page's pictures in their places, none painted yet, and the shop's page.
void place_painted_pictures(PictureAtlas& atlas);

// A picture's part of the page, premultiplied as the texture holds it once whole: its rectangle
// and the transparent gap around it, which filtering reaches.
struct PaintedPart {
  int x = 0, y = 0;  // of its top-left corner on the page
  Image image;
  int picture = -1;  // of paint::ui_pictures()
  int rows = 0;      // of the picture painted so far
};
// A part with nothing painted yet; false for a name the page lacks.
bool start_part(const std::string& name, PaintedPart& out);
// Paints up to `rows` more rows of it; true when it is whole.
bool paint_rows(PaintedPart& part, int rows);
// start_part and every row.
bool paint_part(const std::string& name, PaintedPart& out);

}  // namespace gles

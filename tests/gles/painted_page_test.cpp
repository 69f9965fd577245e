// The first picture page the renderer paints: the places and pixels the atlas tool wrote for it
// when it shipped as a file, whatever order its pictures are painted in.
#include "backends/gles/painted_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "backends/gles/image_file.h"
#include "backends/gles/picture_atlas.h"
#include "paint/ui_pictures.h"

namespace {

// The page as the texture holds it, from its parts.
gles::Image page_of_parts(const gles::PictureAtlas& atlas) {
  gles::Image page;
  page.width = atlas.width();
  page.height = atlas.height();
  page.channels = 4;
  page.pixels.assign(static_cast<std::size_t>(page.width) * page.height * 4, 0);
  for (const auto& [name, picture] : atlas.pictures()) {
    if (picture.page != 0) continue;
    gles::PaintedPart part;
    EXPECT_TRUE(gles::paint_part(name, part)) << name;
    for (int y = 0; y < part.image.height; ++y) {
      for (int x = 0; x < part.image.width * 4; ++x) {
        page.pixels[static_cast<std::size_t>(part.y + y) * page.width * 4 + part.x * 4 + x] =
            part.image.pixels[static_cast<std::size_t>(y) * part.image.width * 4 + x];
      }
    }
  }
  return page;
}

std::uint64_t digest(const std::vector<unsigned char>& bytes) {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

TEST(PaintedPage, HoldsThePlacesTheShippedAtlasHad) {
  gles::PictureAtlas atlas;
  gles::place_painted_pictures(atlas);
  EXPECT_EQ(atlas.width(), 416);
  EXPECT_EQ(atlas.height(), 1056);
  struct Place {
    int x, y, w, h;
    int border[4];
  };
  // The atlas tool's description of it (with the text size and motion icons since): names,
  // rectangles and fixed borders.
  const std::map<std::string, Place> shipped = {
      {"button", {208, 8, 160, 128, {56, 66, 56, 58}}},
      {"button_round", {8, 208, 128, 128, {}}},
      {"cross", {8, 480, 128, 128, {}}},
      {"focus_ring", {280, 888, 96, 96, {46, 46, 46, 46}}},
      {"gem", {8, 344, 128, 128, {}}},
      {"icon_door", {8, 888, 128, 128, {}}},
      {"icon_pause", {144, 344, 128, 128, {}}},
      {"icon_player", {144, 888, 128, 128, {}}},
      {"icon_skip", {280, 344, 128, 128, {}}},
      {"menu_stroke", {8, 1024, 128, 24, {}}},
      {"motion_full", {144, 752, 128, 128, {}}},
      {"motion_still", {280, 752, 128, 128, {}}},
      {"panel", {8, 8, 192, 192, {72, 76, 72, 72}}},
      {"sound_off", {280, 480, 128, 128, {}}},
      {"sound_on", {144, 480, 128, 128, {}}},
      {"star", {144, 208, 128, 128, {}}},
      {"star_empty", {280, 208, 128, 128, {}}},
      {"text_large", {280, 616, 128, 128, {}}},
      {"text_small", {8, 752, 128, 128, {}}},
      {"vibrate_off", {144, 616, 128, 128, {}}},
      {"vibrate_on", {8, 616, 128, 128, {}}},
      {"white", {144, 1024, 16, 16, {}}},
  };
  ASSERT_EQ(atlas.pictures().size(), shipped.size());
  for (const auto& [name, place] : shipped) {
    SCOPED_TRACE(name);
    const gles::Picture* p = atlas.find(name);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->page, 0);
    EXPECT_TRUE(p->unpainted);
    EXPECT_EQ(p->x, place.x);
    EXPECT_EQ(p->y, place.y);
    EXPECT_EQ(p->w, place.w);
    EXPECT_EQ(p->h, place.h);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(p->border[k], place.border[k]);
  }
  // Its pixels, premultiplied: a change to any picture shows here. They are within one level of
  // the shipped file's (a shade's pixel takes the mean of its corner samples, see below).
  EXPECT_EQ(digest(page_of_parts(atlas).pixels), 0xb7de08072f5a414aull);
  gles::PaintedPart part;
  EXPECT_FALSE(gles::paint_part("no such picture", part));
}

// Each part's smaller copies are the page's own there (the renderer uploads them apart): a part
// lies on even places down to the smallest copy, and its gap holds what filtering reaches.
TEST(PaintedPage, APartsSmallerCopiesAreThePagesOwn) {
  gles::PictureAtlas atlas;
  gles::place_painted_pictures(atlas);
  gles::Image page = page_of_parts(atlas);
  for (const char* name : {"panel", "menu_stroke", "white"}) {
    SCOPED_TRACE(name);
    gles::PaintedPart part;
    ASSERT_TRUE(gles::paint_part(name, part));
    gles::Image level = page, piece = part.image;
    int x = part.x, y = part.y;
    for (int made = 1; made <= 3; ++made) {
      level = gles::half_size(level);
      piece = gles::half_size(piece);
      ASSERT_EQ(x % 2, 0);
      ASSERT_EQ(y % 2, 0);
      x /= 2;
      y /= 2;
      for (int row = 0; row < piece.height; ++row) {
        for (int col = 0; col < piece.width * 4; ++col) {
          ASSERT_EQ(piece.pixels[static_cast<std::size_t>(row) * piece.width * 4 + col],
                    level.pixels[static_cast<std::size_t>(y + row) * level.width * 4 + x * 4 + col])
              << "level " << made << " at " << col / 4 << "," << row;
        }
      }
    }
  }
}

// Painted a few rows at a time, as behind the frames, a part is the one painted at once.
TEST(PaintedPage, APartPaintedInRowsIsThePartPaintedAtOnce) {
  gles::PaintedPart whole, in_rows;
  ASSERT_TRUE(gles::paint_part("gem", whole));
  ASSERT_TRUE(gles::start_part("gem", in_rows));
  int calls = 1;
  while (!gles::paint_rows(in_rows, 5)) ++calls;
  EXPECT_EQ(calls, (128 + 4) / 5);
  EXPECT_EQ(in_rows.x, whole.x);
  EXPECT_EQ(in_rows.y, whole.y);
  EXPECT_TRUE(in_rows.image.pixels == whole.image.pixels);
  EXPECT_TRUE(gles::paint_rows(in_rows, 5)) << "whole stays whole";
}

// The painter takes a pixel where its outer samples agree (within a level) as flat, the mean of
// those four; every picture is painted as if each pixel took all its samples.
TEST(PaintedPage, EveryPictureIsAsEverySampleOfItWouldPaintIt) {
  for (const paint::Drawing& d : paint::ui_pictures()) {
    SCOPED_TRACE(d.name);
    gles::Image quick{d.width, d.height, 4, paint::render(d)};
    gles::Image full{d.width, d.height, 4, {}};
    for (int y = 0; y < d.height; ++y) {
      for (int x = 0; x < d.width; ++x) {
        paint::Rgba sum;
        for (int sy = 0; sy < 4; ++sy) {
          for (int sx = 0; sx < 4; ++sx) {
            const paint::Rgba c = d.paint({x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4}, d.with);
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
          }
        }
        // Compared premultiplied, as the texture holds them.
        for (float v : {sum.r, sum.g, sum.b, sum.a}) {
          full.pixels.push_back(static_cast<unsigned char>(std::lround(v / 16 * 255)));
        }
      }
    }
    gles::premultiply(quick);
    int worst = 0;
    for (std::size_t i = 0; i < full.pixels.size(); ++i) {
      worst = std::max(worst, std::abs(quick.pixels[i] - full.pixels[i]));
    }
    EXPECT_LE(worst, 1);
  }
}

}  // namespace

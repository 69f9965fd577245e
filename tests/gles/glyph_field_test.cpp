// The distance field of an outline: the exact distance of each pixel centre to the outline, signed
// by the non-zero rule, against shapes whose distances are known, and against the font library's
// own field for the game's glyphs.
#include "backends/gles/glyph_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "backends/gles/font_atlas.h"
#include "backends/gles/glyph_maker.h"
#include "tests/gles/font_files.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace {

constexpr int kSize = 48;
constexpr unsigned char kEdge = 128;
constexpr float kPerPixel = 16;

void square(gles::Outline& o, float x0, float y0, float x1, float y1, bool clockwise) {
  o.move_to(x0, y0);
  if (clockwise) {
    o.line_to(x1, y0);
    o.line_to(x1, y1);
    o.line_to(x0, y1);
  } else {
    o.line_to(x0, y1);
    o.line_to(x1, y1);
    o.line_to(x1, y0);
  }
}

float box_distance(float x, float y, float x0, float y0, float x1, float y1) {
  const float dx = std::max({x0 - x, 0.0f, x - x1}), dy = std::max({y0 - y, 0.0f, y - y1});
  if (dx > 0 || dy > 0) return -std::hypot(dx, dy);
  return std::min({x - x0, x1 - x, y - y0, y1 - y});
}

// Every pixel's value against the signed distance `expected` gives its centre (inside
// positive), within `slack` steps.
void expect_field(const gles::Outline& o, const std::function<float(float, float)>& expected,
                  float slack, const char* what) {
  std::vector<unsigned char> field(kSize * kSize);
  gles::distance_field(o, kSize, kSize, kEdge, kPerPixel, field.data());
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float want = std::clamp(kEdge + expected(x + 0.5f, y + 0.5f) * kPerPixel, 0.0f, 255.0f);
      ASSERT_NEAR(field[y * kSize + x], want, slack) << what << " at " << x << "," << y;
    }
  }
}

TEST(GlyphField, DistancesOfShapesWithKnownOnes) {
  // A square: inside, outside along its sides and round its corners, and clamped far off.
  gles::Outline one;
  square(one, 10.2f, 12.7f, 33.6f, 30.1f, true);
  expect_field(
      one, [](float x, float y) { return box_distance(x, y, 10.2f, 12.7f, 33.6f, 30.1f); }, 1,
      "square");

  // The way a contour runs does not matter; a hole runs the other way and is outside.
  gles::Outline ring;
  square(ring, 4, 4, 44, 44, false);
  square(ring, 16, 16, 32, 32, true);
  expect_field(
      ring,
      [](float x, float y) {
        const float outer = box_distance(x, y, 4, 4, 44, 44);
        const float hole = box_distance(x, y, 16, 16, 32, 32);
        return hole > 0 ? -hole : std::min(outer, -hole);
      },
      1, "ring");

  // Two squares overlapping the same way round: the overlap stays inside, and the edges inside
  // the other square count as edges (as in the font library's field).
  gles::Outline two;
  square(two, 6, 6, 30, 30, true);
  square(two, 18, 18, 42, 42, true);
  expect_field(
      two,
      [](float x, float y) {
        const float a = box_distance(x, y, 6, 6, 30, 30), b = box_distance(x, y, 18, 18, 42, 42);
        const float d = std::min(std::abs(a), std::abs(b));
        return a > 0 || b > 0 ? d : -d;
      },
      1, "overlap");

  // A circle of quadratic curves stays within a step of the true circle's distances.
  gles::Outline circle;
  const float cx = 24, cy = 24, r = 15;
  constexpr int kArcs = 8;
  const float pi = std::acos(-1.0f), half = pi / kArcs;
  circle.move_to(cx + r, cy);
  for (int i = 0; i < kArcs; ++i) {
    const float mid = (2 * i + 1) * half, end = (2 * i + 2) * half;
    const float reach = r / std::cos(half);
    circle.quad_to(cx + reach * std::cos(mid), cy + reach * std::sin(mid), cx + r * std::cos(end),
                   cy + r * std::sin(end));
  }
  expect_field(
      circle, [&](float x, float y) { return r - std::hypot(x - cx, y - cy); }, 1.5f, "circle");
}

// The game's glyphs as the font library draws its field (every pixel against every curve): the
// same box, and nearly every pixel the same to a step. The library misses some curves that are
// almost straight, which is where the rest differ.
TEST(GlyphField, GameGlyphsLookAsTheFontLibrarysField) {
  struct Case {
    const char* font;
    const char32_t* text;
  };
  const Case cases[] = {{"font_base_regular.ttf", U"Og8&%"},
                        {"font_base_bold.ttf", U"0123456789"},
                        {"font_ko_regular.ttf", U"멈스테"}};
  for (const Case& c : cases) {
    const std::string bytes = gles_test::font_file(c.font);
    gles::GlyphMaker maker;
    std::string error;
    ASSERT_TRUE(maker.add_font(false, bytes, error)) << error;
    stbtt_fontinfo info;
    ASSERT_TRUE(stbtt_InitFont(&info, reinterpret_cast<const unsigned char*>(bytes.data()), 0));
    const float scale = stbtt_ScaleForPixelHeight(&info, gles::GlyphMaker::kPixelHeight);
    for (const char32_t* cp = c.text; *cp != 0; ++cp) {
      gles::Glyph g;
      ASSERT_TRUE(maker.make(false, *cp, g));
      int w = 0, h = 0, x = 0, y = 0;
      unsigned char* theirs = stbtt_GetCodepointSDF(
          &info, scale, static_cast<int>(*cp), gles::GlyphMaker::kPadding, kEdge,
          static_cast<float>(kEdge) / gles::GlyphMaker::kPadding, &w, &h, &x, &y);
      ASSERT_NE(theirs, nullptr);
      EXPECT_EQ(g.w, w);
      EXPECT_EQ(g.h, h);
      EXPECT_EQ(g.xoff, x);
      EXPECT_EQ(g.yoff, y);
      int apart = 0;
      for (int row = 0; row < h && g.w == w && g.h == h; ++row) {
        for (int col = 0; col < w; ++col) {
          const int ours = maker.pixels()[static_cast<std::size_t>(g.y + row) * maker.width() +
                                          static_cast<std::size_t>(g.x + col)];
          apart += std::abs(ours - theirs[row * w + col]) > 1;
        }
      }
      EXPECT_LE(apart, w * h / 200) << c.font << " U+" << std::hex << static_cast<int>(*cp);
      stbtt_FreeSDF(theirs, nullptr);
    }
  }
}

}  // namespace

// Glyph layout of labels: widths, alignment, lines, shrinking and the colours of markup runs.
#include "backends/gles/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/markup.h"
#include "tests/gles/tiny_font.h"

namespace {

using engine::TextAlign;

gles::TextLayout lay(const std::string& text, gles::TextStyle style) {
  return gles::layout_text(gles_test::tiny_font(), engine::parse_markup(text), style);
}

gles::TextStyle style(float font_size, engine::Vec2 box, TextAlign align = TextAlign::Center) {
  gles::TextStyle s;
  s.font_size = font_size;
  s.box = box;
  s.align = align;
  return s;
}

TEST(TextLayout, LineWidthAndAlignmentFollowTheAdvancesAtTheLabelsSize) {
  // Font size 20 is twice the atlas line height, so every advance doubles.
  struct Case {
    const char* text;
    TextAlign align;
    float width;    // of the line
    float first_x;  // left edge of the first glyph
  };
  const Case cases[] = {
      {"AB", TextAlign::Center, 60, -30}, {"AB", TextAlign::Left, 60, -100},
      {"AB", TextAlign::Right, 60, 40},   {"A B", TextAlign::Center, 70, -35},
      {"가A", TextAlign::Left, 44, -100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const gles::TextLayout l = lay(c.text, style(20, {200, 40}, c.align));
    ASSERT_EQ(l.line_widths.size(), 1u);
    EXPECT_FLOAT_EQ(l.line_widths[0], c.width);
    EXPECT_FLOAT_EQ(l.scale, 1);
    ASSERT_FALSE(l.quads.empty());
    EXPECT_FLOAT_EQ(l.quads[0].min.x, c.first_x);
  }
}

TEST(TextLayout, GlyphsSitOnTheBaselineAndLinesStackDownFromTheMiddle) {
  const gles::TextLayout one = lay("A", style(20, {200, 40}));
  ASSERT_EQ(one.quads.size(), 1u);
  // One line of height 20 centred on 0: top at 10, baseline 16 below it, glyph 20 tall.
  EXPECT_FLOAT_EQ(one.quads[0].max.y, 10);
  EXPECT_FLOAT_EQ(one.quads[0].min.y, -10);

  const gles::TextLayout two = lay("A\nBB", style(20, {200, 40}));
  ASSERT_EQ(two.line_widths.size(), 2u);
  EXPECT_FLOAT_EQ(two.line_widths[0], 20);
  EXPECT_FLOAT_EQ(two.line_widths[1], 80);
  ASSERT_EQ(two.quads.size(), 3u);
  EXPECT_FLOAT_EQ(two.quads[0].max.y, 20);   // the first line above the middle
  EXPECT_FLOAT_EQ(two.quads[1].max.y, 0);    // the second below it
  EXPECT_FLOAT_EQ(two.quads[1].min.x, -40);  // each line centred on its own width
}

TEST(TextLayout, TextWiderThanItsBoxShrinksUntilTheWidestLineFits) {
  struct Case {
    const char* text;
    bool shrink;
    float box_width;
    float scale;
    float widest;
  };
  const Case cases[] = {
      {"BBBB", true, 100, 100.0f / 160.0f, 100},  // 160 wide at size 20
      {"BBBB", false, 100, 1, 160},               // shrinking switched off: it overflows
      {"BB", true, 100, 1, 80},                   // fits: left as it is
      {"A\nBBBB", true, 80, 0.5f, 80},            // the widest line decides
      {"BBBB", true, 0, 1, 160},                  // a box without width never shrinks text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    gles::TextStyle s = style(20, {c.box_width, 40});
    s.shrink_to_fit = c.shrink;
    const gles::TextLayout l = lay(c.text, s);
    EXPECT_FLOAT_EQ(l.scale, c.scale);
    EXPECT_FLOAT_EQ(*std::max_element(l.line_widths.begin(), l.line_widths.end()), c.widest);
    EXPECT_FLOAT_EQ(l.line_height, 20 * c.scale);
  }
}

TEST(TextLayout, MarkupRunsColourTheirGlyphsAndTheLabelsAlphaReachesThem) {
  gles::TextStyle s = style(10, {200, 40});
  s.color = {0.2f, 0.2f, 0.2f, 0.5f};
  const gles::TextLayout l = lay("A[EB3232]BA[-]A", s);
  ASSERT_EQ(l.quads.size(), 4u);
  const engine::Color red{0xEB / 255.0f, 0x32 / 255.0f, 0x32 / 255.0f, 0.5f};
  EXPECT_EQ(l.quads[0].color, s.color);
  EXPECT_EQ(l.quads[1].color, red);
  EXPECT_EQ(l.quads[2].color, red);
  EXPECT_EQ(l.quads[3].color, s.color);
  // Markup takes no room: the line is the four glyphs only.
  EXPECT_FLOAT_EQ(l.line_widths[0], 10 + 20 + 10 + 10);
}

TEST(TextLayout, MissingGlyphsShowAsQuestionMarksAndBrokenTextStillLaysOut) {
  const gles::TextLayout missing = lay("AZ", style(10, {200, 40}));
  ASSERT_EQ(missing.quads.size(), 2u);
  EXPECT_FLOAT_EQ(missing.line_widths[0], 10 + 8);
  EXPECT_FLOAT_EQ(missing.quads[1].uv_min.x, 30.0f / 64.0f);  // the "?" of the atlas

  // A cut multi-byte sequence and a stray continuation byte: one "?" each, no crash.
  const gles::TextLayout broken =
      lay("A\xEA\xB0"
          "B\x80",
          style(10, {200, 40}));
  EXPECT_FLOAT_EQ(broken.line_widths[0], 10 + 8 + 8 + 20 + 8);

  EXPECT_TRUE(gles::layout_text(gles::FontAtlas{}, engine::parse_markup("AB"), style(10, {200, 40}))
                  .quads.empty());
}

}  // namespace

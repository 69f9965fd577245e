#pragma once
// Lays a label's coloured runs out as glyph rectangles in the label's own UI units (centre of
// the label's box at the origin, y up). Lines break only at "\n"; a label that shrinks to fit
// scales its whole text down until the widest line fits the box.
#include <vector>

#include "backends/gles/font_atlas.h"
#include "engine/math.h"
#include "engine/ui/label.h"
#include "engine/ui/markup.h"

namespace gles {

struct TextStyle {
  float font_size = 48;  // line height, UI units
  bool bold = false;
  engine::TextAlign align = engine::TextAlign::Center;
  bool shrink_to_fit = true;
  engine::Vec2 box{100, 100};
  engine::Color color{};  // runs without a colour of their own take this one
};

struct GlyphQuad {
  engine::Vec2 min, max;        // label units
  engine::Vec2 uv_min, uv_max;  // atlas, 0..1, v down
  engine::Color color;
};

struct TextLayout {
  std::vector<GlyphQuad> quads;
  std::vector<float> line_widths;  // after shrinking, label units
  float scale = 1;                 // the shrink applied (1 when the text fits)
  float line_height = 0;           // after shrinking
};

TextLayout layout_text(const FontAtlas& atlas, const std::vector<engine::TextRun>& runs,
                       const TextStyle& style);

}  // namespace gles

/*
 * Turns coloured text runs into glyph rectangles in three passes: split the decoded text into
 * lines, measure each line in atlas pixels, then place the glyphs. Measuring has to finish first,
 * because the shrink comes from the widest line and moves every glyph. Both later passes choose
 * glyphs through the same fallback, so a line is drawn as wide as it was measured.
 */
#include "backends/gles/text_layout.h"

#include <algorithm>

#include "base/utf8.h"

namespace gles {

namespace {

struct Char {
  char32_t cp;
  engine::Color color;
};

// A code point the atlas lacks is drawn as "?" so a missing glyph shows instead of vanishing.
const Glyph* glyph_or_fallback(const FontFace& face, char32_t cp) {
  if (const Glyph* g = face.find(cp)) return g;
  return face.find(U'?');
}

}  // namespace

TextLayout layout_text(const FontAtlas& atlas, const std::vector<engine::TextRun>& runs,
                       const TextStyle& style) {
  TextLayout out;
  if (atlas.empty() || style.font_size <= 0) return out;
  const FontFace& face = atlas.face(style.bold);

  std::vector<std::vector<Char>> lines(1);
  for (const engine::TextRun& run : runs) {
    engine::Color c = style.color;
    // A run's own colour keeps its red, green and blue, but its alpha is multiplied by the
    // label's, so fading the label fades coloured runs too.
    if (run.color) c = {run.color->r, run.color->g, run.color->b, run.color->a * style.color.a};
    for (char32_t cp : engine::decode_utf8(run.text)) {
      if (cp == U'\n') {
        lines.emplace_back();
      } else if (cp != U'\r') {
        lines.back().push_back({cp, c});
      }
    }
  }

  // Atlas pixels to label units before shrinking.
  const float k = style.font_size / face.line_height();
  std::vector<float> widths;
  float widest = 0;
  for (const auto& line : lines) {
    float w = 0;
    for (const Char& ch : line) {
      if (const Glyph* g = glyph_or_fallback(face, ch.cp)) w += g->advance;
    }
    widths.push_back(w * k);
    widest = std::max(widest, w * k);
  }
  if (style.shrink_to_fit && style.box.x > 0 && widest > style.box.x) {
    // A widest line of 250 in a box of 100 gives 0.4. Text that already fits keeps 1 and is not
    // enlarged.
    out.scale = style.box.x / widest;
  }
  const float s = k * out.scale;
  out.line_height = style.font_size * out.scale;

  const float block = out.line_height * static_cast<float>(lines.size());
  const float inv_w = 1.0f / static_cast<float>(std::max(atlas.width(), 1));
  const float inv_h = 1.0f / static_cast<float>(std::max(atlas.height(), 1));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const float width = widths[i] * out.scale;
    out.line_widths.push_back(width);
    float pen = -width * 0.5f;
    if (style.align == engine::TextAlign::Left) pen = -style.box.x * 0.5f;
    if (style.align == engine::TextAlign::Right) pen = style.box.x * 0.5f - width;
    // The block is centred on y = 0: two lines of height 48 have their tops at 48 and 0.
    const float top = block * 0.5f - out.line_height * static_cast<float>(i);
    const float baseline = top - face.ascent * s;
    for (const Char& ch : lines[i]) {
      const Glyph* g = glyph_or_fallback(face, ch.cp);
      if (g == nullptr) continue;
      // Spaces and empty glyphs make no quad but still move the pen below.
      if (g->w > 0 && g->h > 0 && ch.cp != U' ') {
        GlyphQuad q;
        // yoff counts downward from the baseline: with yoff -30 and h 30 the quad runs from the
        // baseline up to 30 * s.
        q.min = {pen + g->xoff * s, baseline - (g->yoff + g->h) * s};
        q.max = {pen + (g->xoff + g->w) * s, baseline - g->yoff * s};
        q.uv_min = {g->x * inv_w, g->y * inv_h};
        q.uv_max = {(g->x + g->w) * inv_w, (g->y + g->h) * inv_h};
        q.color = ch.color;
        out.quads.push_back(q);
      }
      pen += g->advance * s;
    }
  }
  return out;
}

}  // namespace gles

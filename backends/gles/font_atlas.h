#pragma once
// The font the text is laid out with: per face (regular, bold) its line metrics and its glyphs,
// rectangles of one distance-field texture. The glyphs come from a GlyphMaker as texts first
// need them; tests build small atlases by hand.
#include <map>
#include <set>

namespace gles {

class GlyphMaker;

struct Glyph {
  float x = 0, y = 0, w = 0, h = 0;  // rectangle in the atlas, pixels, origin top-left
  float xoff = 0, yoff = 0;          // pen on the baseline to the rectangle's top-left, y down
  float advance = 0;
};

struct FontFace {
  float ascent = 0, descent = 0;  // above and below the baseline (descent negative), pixels
  // Ordered maps, as everywhere in the page: a hash table's code is some 1 KB brotli more.
  std::map<char32_t, Glyph> glyphs;
  // Looks the glyph up, drawing it first when the face has a maker; null when no font has it.
  const Glyph* find(char32_t cp) const;
  float line_height() const { return ascent - descent; }

  // The glyph cache behind a const face: lookups fill it.
  GlyphMaker* maker = nullptr;
  bool bold = false;
  mutable std::map<char32_t, Glyph> made;
  mutable std::set<char32_t> lacking;
};

class FontAtlas {
 public:
  bool empty() const { return regular_.line_height() <= 0; }

  int width() const;
  int height() const;
  // Bold falls back to regular when the atlas has no bold face.
  const FontFace& face(bool bold) const;
  // Adds a face by hand (tests build small atlases this way).
  void set_face(bool bold, FontFace face, int width, int height);
  // Takes every face and glyph from `maker` (kept by the caller, outliving the atlas).
  void use(GlyphMaker& maker);

 private:
  int width_ = 0, height_ = 0;
  GlyphMaker* maker_ = nullptr;
  FontFace regular_, bold_;
};

}  // namespace gles

#pragma once
// The font atlas: signed-distance glyphs of the regular and bold faces in one texture, and their
// metrics, as the font atlas tool writes them ("font_atlas.json" beside "font_atlas.png").
#include <string>
#include <unordered_map>

namespace gles {

struct Glyph {
  float x = 0, y = 0, w = 0, h = 0;  // rectangle in the atlas, pixels, origin top-left
  float xoff = 0, yoff = 0;          // pen on the baseline to the rectangle's top-left, y down
  float advance = 0;
};

struct FontFace {
  float ascent = 0, descent = 0;  // above and below the baseline (descent negative), pixels
  std::unordered_map<char32_t, Glyph> glyphs;
  const Glyph* find(char32_t cp) const;
  float line_height() const { return ascent - descent; }
};

class FontAtlas {
 public:
  // Reads the tool's description; false with a reason in `error` on damaged or missing fields.
  bool parse(const std::string& json_text, std::string& error);
  bool empty() const { return regular_.glyphs.empty(); }

  int width() const { return width_; }
  int height() const { return height_; }
  // Bold falls back to regular when the atlas has no bold face.
  const FontFace& face(bool bold) const;
  // Adds a face by hand (tests build small atlases this way).
  void set_face(bool bold, FontFace face, int width, int height);

 private:
  int width_ = 0, height_ = 0;
  FontFace regular_, bold_;
};

}  // namespace gles

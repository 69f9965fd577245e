#pragma once
// A TrueType file read for the glyph maker: metrics, the character map, and 'glyf' outlines as
// quadratic contours. Every read is checked against its table, so a damaged file is refused (or a
// damaged glyph has no outline) with a reason instead of reading past the bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace gles {

// One step of an outline in font units, y up: a move starts a contour, a curve's control point is
// (cx, cy).
struct FontVertex {
  enum Kind : std::uint8_t { kMove, kLine, kCurve };
  Kind kind = kMove;
  std::int16_t x = 0, y = 0, cx = 0, cy = 0;
};

class TrueTypeFont {
 public:
  // false with the reason when the bytes are not a TrueType font this reader can use.
  bool read(std::string bytes, std::string& error);

  int ascent() const { return ascent_; }
  int descent() const { return descent_; }
  int line_gap() const { return line_gap_; }
  int glyph_count() const { return glyphs_; }
  // Pixels per font unit for text whose ascent to descent is this many pixels.
  float scale_for_pixel_height(float pixels) const;

  // 0 (the missing glyph) for a character the font does not have.
  int glyph_index(char32_t cp) const;
  void h_metrics(int glyph, int& advance, int& bearing) const;
  // The glyph's box in font units; false for a glyph without an outline (a space) or with a
  // damaged box.
  bool box(int glyph, int& x0, int& y0, int& x1, int& y1) const;
  // false with the reason when the glyph's outline is damaged; an empty glyph is no error.
  bool shape(int glyph, std::vector<FontVertex>& out, std::string& error) const;

 private:
  struct Span {
    std::uint32_t at = 0, size = 0;
  };
  static bool fits(Span s, std::uint64_t at, std::uint64_t bytes) {
    return at <= s.size && bytes <= s.size - at;
  }
  std::uint32_t u16(std::uint32_t at) const;
  std::uint32_t u32(std::uint32_t at) const;
  int s16(std::uint32_t at) const { return static_cast<std::int16_t>(u16(at)); }
  // The glyph's bytes within 'glyf'; empty for a glyph without an outline or past the table.
  Span glyph_span(int glyph) const;
  // These say what is wrong, or nullptr.
  const char* parse();
  const char* add_shape(int glyph, int depth, int& parts, std::vector<FontVertex>& out) const;
  const char* simple_shape(Span g, int contours, std::vector<FontVertex>& out) const;

  std::string bytes_;
  Span cmap_, hmtx_, loca_, glyf_;
  int ascent_ = 0, descent_ = 0, line_gap_ = 0;
  int glyphs_ = 0, long_metrics_ = 0, loca_format_ = 0;
  int map_format_ = 0;
  Span map_;
};

}  // namespace gles

#pragma once
// Distance-field glyphs drawn at run time from the game's font files, each the first time a text
// needs it, into one single-channel texture that grows downwards as it fills. A face may have
// files kept for later (the Korean glyphs), read only when a code point its loaded files lack is
// asked for.
#include <memory>
#include <string>
#include <vector>

#include "backends/gles/font_atlas.h"

namespace gles {

class GlyphMaker {
 public:
  // Glyphs are drawn this many pixels per line; the field reaches kPadding pixels beyond the
  // outline, enough for soft edges from a quarter of that size up to many times it. The edge
  // lies at kOnEdge, as the glyph shader expects.
  static constexpr float kPixelHeight = 48;
  static constexpr int kPadding = 8;
  static constexpr unsigned char kOnEdge = 128;
  static constexpr int kWidth = 1024;

  GlyphMaker();
  ~GlyphMaker();
  GlyphMaker(const GlyphMaker&) = delete;
  GlyphMaker& operator=(const GlyphMaker&) = delete;

  // Adds a font file's bytes to a face; false with a reason when they are not a font.
  bool add_font(bool bold, std::string bytes, std::string& error);
  // A file for the face read the first time its loaded fonts lack a code point; one that is not
  // there yet (still on its way) is looked for again at the next such code point.
  void add_later(bool bold, std::string path);
  bool has_face(bool bold) const;
  // Files of the face kept for later and not read yet.
  bool has_later(bool bold) const;

  // Draws `cp` of a face into the texture; false when none of its fonts has it.
  bool make(bool bold, char32_t cp, Glyph& out);
  // Why files kept for later were refused when read since the last call; empty when none were.
  std::string take_problems();
  // The face's line above and below the baseline, pixels.
  float ascent(bool bold) const;
  float descent(bool bold) const;

  int width() const { return kWidth; }
  int height() const { return height_; }
  // Empty until the first glyph is drawn.
  const std::vector<unsigned char>& pixels() const { return pixels_; }
  // The rows drawn since the last call ([first, end), empty when none), and whether the texture
  // grew (then every row counts and earlier coordinates of its glyphs in 0..1 are stale).
  bool take_changes(int& first_row, int& end_row);

 private:
  struct Font;
  struct Face;
  Face& face(bool bold);
  const Face& face(bool bold) const;
  bool place(int w, int h, int& x, int& y);

  std::unique_ptr<Face> regular_, bold_;
  std::vector<unsigned char> pixels_;
  std::vector<unsigned char> field_;  // one glyph's, before it goes into place
  std::string problems_;
  int height_ = 0;
  int shelf_x_ = 1, shelf_y_ = 1, shelf_h_ = 0;
  int dirty_first_ = 0, dirty_end_ = 0;
  bool grew_ = false;
};

// The game's faces from `assets_dir`: the base ones read now, the Korean ones kept for later,
// and for bold after them the regular base file, for the marks the bold files leave out.
// false with every problem in `error` when a base face is missing or damaged.
bool add_game_fonts(GlyphMaker& maker, const std::string& assets_dir, std::string& error);

}  // namespace gles

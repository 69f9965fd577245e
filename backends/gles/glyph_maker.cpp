#include "backends/gles/glyph_maker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "backends/gles/glyph_field.h"
#include "backends/gles/image_file.h"
#include "backends/gles/truetype_font.h"

namespace gles {

struct GlyphMaker::Font {
  TrueTypeFont file;
  float scale = 0;
};

struct GlyphMaker::Face {
  std::vector<std::unique_ptr<Font>> fonts;
  std::vector<std::string> later;
  float ascent = 0, descent = 0;
};

namespace {

constexpr int kGap = 1;
constexpr int kFirstHeight = 256;
// A field costs about its edges times its rows. The game's fonts' glyphs flatten to at most some
// 1600 points; many more come from a damaged outline's wild curves and would stall the frame.
constexpr std::size_t kMaxOutlinePoints = 8192;

// The glyph's outline in the pixels of its field: the glyph's box widened by the padding, y down.
// false when the glyph has no outline (a space).
bool outline_of(const TrueTypeFont& font, float scale, int index, Outline& out, int& w, int& h,
                int& xoff, int& yoff) {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (!font.box(index, x0, y0, x1, y1)) return false;
  // The pixels the box touches, as the font library's bitmap box.
  const int left = static_cast<int>(std::floor(static_cast<float>(x0) * scale));
  const int top = static_cast<int>(std::floor(static_cast<float>(-y1) * scale));
  const int right = static_cast<int>(std::ceil(static_cast<float>(x1) * scale));
  const int bottom = static_cast<int>(std::ceil(static_cast<float>(-y0) * scale));
  if (left == right || top == bottom) return false;
  // The game's glyphs are some 60 pixels; a box wider or taller than the texture is damage, and
  // would set aside rows without end.
  if (right - left + 2 * GlyphMaker::kPadding + 2 * kGap > GlyphMaker::kWidth ||
      bottom - top + 2 * GlyphMaker::kPadding + 2 * kGap > GlyphMaker::kWidth) {
    return false;
  }
  std::vector<FontVertex> vertices;
  std::string damaged;
  if (!font.shape(index, vertices, damaged)) return false;
  xoff = left - GlyphMaker::kPadding;
  yoff = top - GlyphMaker::kPadding;
  w = right - left + 2 * GlyphMaker::kPadding;
  h = bottom - top + 2 * GlyphMaker::kPadding;
  auto px = [&](int x) { return static_cast<float>(x) * scale - static_cast<float>(xoff); };
  auto py = [&](int y) { return static_cast<float>(-y) * scale - static_cast<float>(yoff); };
  for (const FontVertex& v : vertices) {
    switch (v.kind) {
      case FontVertex::kMove:
        out.move_to(px(v.x), py(v.y));
        break;
      case FontVertex::kLine:
        out.line_to(px(v.x), py(v.y));
        break;
      case FontVertex::kCurve:
        out.quad_to(px(v.cx), py(v.cy), px(v.x), py(v.y));
        break;
    }
  }
  return out.points().size() <= kMaxOutlinePoints;
}

}  // namespace

GlyphMaker::GlyphMaker()
    : regular_(std::make_unique<Face>()), bold_(std::make_unique<Face>()), height_(kFirstHeight) {}

// Defined here because unique_ptr needs the complete Face to delete it.
GlyphMaker::~GlyphMaker() = default;

GlyphMaker::Face& GlyphMaker::face(bool bold) {
  return bold ? *bold_ : *regular_;
}
const GlyphMaker::Face& GlyphMaker::face(bool bold) const {
  return bold ? *bold_ : *regular_;
}

bool GlyphMaker::has_face(bool bold) const {
  return !face(bold).fonts.empty();
}

bool GlyphMaker::has_later(bool bold) const {
  return !face(bold).later.empty();
}

bool GlyphMaker::add_font(bool bold, std::string bytes, std::string& error) {
  auto font = std::make_unique<Font>();
  if (!font->file.read(std::move(bytes), error)) return false;
  font->scale = font->file.scale_for_pixel_height(kPixelHeight);
  Face& f = face(bold);
  if (f.fonts.empty()) {
    f.ascent = static_cast<float>(font->file.ascent()) * font->scale;
    f.descent = static_cast<float>(font->file.descent()) * font->scale;
  }
  f.fonts.push_back(std::move(font));
  return true;
}

void GlyphMaker::add_later(bool bold, std::string path) {
  face(bold).later.push_back(std::move(path));
}

float GlyphMaker::ascent(bool bold) const {
  return face(bold).ascent;
}
float GlyphMaker::descent(bool bold) const {
  return face(bold).descent;
}

bool GlyphMaker::place(int w, int h, int& x, int& y) {
  if (w + 2 * kGap > kWidth) return false;
  if (shelf_x_ + w + kGap > kWidth) {
    shelf_x_ = kGap;
    shelf_y_ += shelf_h_ + kGap;
    shelf_h_ = 0;
  }
  // Set aside with the first glyph: a screen without text needs none.
  if (pixels_.empty()) pixels_.resize(static_cast<std::size_t>(kWidth) * height_, 0);
  while (shelf_y_ + h + kGap > height_) {
    height_ *= 2;
    pixels_.resize(static_cast<std::size_t>(kWidth) * height_, 0);
    grew_ = true;
  }
  x = shelf_x_;
  y = shelf_y_;
  shelf_x_ += w + kGap;
  shelf_h_ = std::max(shelf_h_, h);
  return true;
}

bool GlyphMaker::make(bool bold, char32_t cp, Glyph& out) {
  Face& f = face(bold);
  const Font* font = nullptr;
  int index = 0;
  auto find = [&] {
    for (const auto& candidate : f.fonts) {
      index = candidate->file.glyph_index(cp);
      if (index != 0) {
        font = candidate.get();
        return true;
      }
    }
    return false;
  };
  while (!find() && !f.later.empty()) {
    // The first of the files kept for later that is there now joins the face.
    auto it = f.later.begin();
    std::string bytes, error;
    for (; it != f.later.end(); ++it) {
      if (read_text_file(*it, bytes)) break;
    }
    if (it == f.later.end()) return false;
    const std::string path = *it;
    f.later.erase(it);
    if (!add_font(bold, std::move(bytes), error)) {
      problems_ += (problems_.empty() ? "" : "; ") + ("font " + path + " is damaged: " + error);
    }
  }
  if (font == nullptr) return false;

  int advance = 0, bearing = 0;
  font->file.h_metrics(index, advance, bearing);
  out = Glyph{};
  out.advance = static_cast<float>(advance) * font->scale;
  int w = 0, h = 0, xoff = 0, yoff = 0;
  Outline outline;
  if (!outline_of(font->file, font->scale, index, outline, w, h, xoff, yoff)) return true;
  int x = 0, y = 0;
  if (!place(w, h, x, y)) return true;
  field_.resize(static_cast<std::size_t>(w) * h);
  distance_field(outline, w, h, kOnEdge, static_cast<float>(kOnEdge) / kPadding, field_.data());
  for (int row = 0; row < h; ++row) {
    std::copy_n(field_.begin() + row * w, w, pixels_.begin() + (y + row) * kWidth + x);
  }
  if (dirty_end_ <= dirty_first_) {
    dirty_first_ = y;
    dirty_end_ = y + h;
  } else {
    dirty_first_ = std::min(dirty_first_, y);
    dirty_end_ = std::max(dirty_end_, y + h);
  }
  out.x = static_cast<float>(x);
  out.y = static_cast<float>(y);
  out.w = static_cast<float>(w);
  out.h = static_cast<float>(h);
  out.xoff = static_cast<float>(xoff);
  out.yoff = static_cast<float>(yoff);
  return true;
}

std::string GlyphMaker::take_problems() {
  return std::exchange(problems_, {});
}

bool GlyphMaker::take_changes(int& first_row, int& end_row) {
  const bool grew = grew_;
  // After growth the whole height is reported, since the new size calls for a new texture and not
  // just the rows drawn.
  first_row = grew ? 0 : dirty_first_;
  end_row = grew ? height_ : dirty_end_;
  dirty_first_ = dirty_end_ = 0;
  grew_ = false;
  return grew;
}

bool add_game_fonts(GlyphMaker& maker, const std::string& assets_dir, std::string& error) {
  error.clear();
  for (bool bold : {false, true}) {
    const std::string face = bold ? "bold" : "regular";
    const std::string path = assets_dir + "/font_base_" + face + ".ttf";
    std::string bytes, why;
    if (!read_text_file(path, bytes)) {
      error += (error.empty() ? "" : "; ") + ("no font at " + path);
    } else if (!maker.add_font(bold, std::move(bytes), why)) {
      error += (error.empty() ? "" : "; ") + ("font " + path + " is damaged: " + why);
    }
    maker.add_later(bold, assets_dir + "/font_ko_" + face + ".ttf");
  }
  // The bold files hold only what bold text shows; a rarer mark in regular weight, not a "?".
  maker.add_later(true, assets_dir + "/font_base_regular.ttf");
  return error.empty();
}

}  // namespace gles

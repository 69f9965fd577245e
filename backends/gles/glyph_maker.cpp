#include "backends/gles/glyph_maker.h"

#include <algorithm>
#include <cstdint>

#include "backends/gles/glyph_field.h"
#include "backends/gles/image_file.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace gles {

struct GlyphMaker::Font {
  std::string bytes;
  stbtt_fontinfo info{};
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

std::uint32_t big_endian(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

// The font reader trusts every offset it is given: a file cut short (or a table pointing past
// its end) is refused before it is read.
bool tables_fit(const std::string& b) {
  if (b.size() < 12) return false;
  const std::size_t tables = big_endian(b, 4, 2);
  if (tables == 0 || 12 + tables * 16 > b.size()) return false;
  for (std::size_t t = 0; t < tables; ++t) {
    const std::size_t record = 12 + t * 16;
    const std::uint64_t offset = big_endian(b, record + 8, 4),
                        length = big_endian(b, record + 12, 4);
    if (offset + length > b.size()) return false;
  }
  return true;
}

// The glyph's outline in the pixels of its field: the glyph's box widened by the padding, y down.
// false when the glyph has no outline (a space).
bool outline_of(const stbtt_fontinfo& info, float scale, int index, Outline& out, int& w, int& h,
                int& xoff, int& yoff) {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBoxSubpixel(&info, index, scale, scale, 0, 0, &x0, &y0, &x1, &y1);
  if (x0 == x1 || y0 == y1) return false;
  xoff = x0 - GlyphMaker::kPadding;
  yoff = y0 - GlyphMaker::kPadding;
  w = x1 - x0 + 2 * GlyphMaker::kPadding;
  h = y1 - y0 + 2 * GlyphMaker::kPadding;
  stbtt_vertex* vertices = nullptr;
  const int count = stbtt_GetGlyphShape(&info, index, &vertices);
  auto px = [&](float x) { return x * scale - static_cast<float>(xoff); };
  auto py = [&](float y) { return -y * scale - static_cast<float>(yoff); };
  for (int i = 0; i < count; ++i) {
    const stbtt_vertex& v = vertices[i];
    switch (v.type) {
      case STBTT_vmove:
        out.move_to(px(v.x), py(v.y));
        break;
      case STBTT_vline:
        out.line_to(px(v.x), py(v.y));
        break;
      case STBTT_vcurve:
        out.quad_to(px(v.cx), py(v.cy), px(v.x), py(v.y));
        break;
      case STBTT_vcubic:
        out.cubic_to(px(v.cx), py(v.cy), px(v.cx1), py(v.cy1), px(v.x), py(v.y));
        break;
      default:
        break;
    }
  }
  stbtt_FreeShape(&info, vertices);
  return true;
}

}  // namespace

GlyphMaker::GlyphMaker()
    : regular_(std::make_unique<Face>()), bold_(std::make_unique<Face>()), height_(kFirstHeight) {}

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
  font->bytes = std::move(bytes);
  const auto* data = reinterpret_cast<const unsigned char*>(font->bytes.data());
  const int offset = tables_fit(font->bytes) ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
  if (offset != 0 || !stbtt_InitFont(&font->info, data, offset)) {
    error = "not a font";
    return false;
  }
  font->scale = stbtt_ScaleForPixelHeight(&font->info, kPixelHeight);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&font->info, &ascent, &descent, &gap);
  Face& f = face(bold);
  if (f.fonts.empty()) {
    f.ascent = static_cast<float>(ascent) * font->scale;
    f.descent = static_cast<float>(descent) * font->scale;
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
      index = stbtt_FindGlyphIndex(&candidate->info, static_cast<int>(cp));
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
    f.later.erase(it);
    add_font(bold, std::move(bytes), error);
  }
  if (font == nullptr) return false;

  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&font->info, index, &advance, &bearing);
  out = Glyph{};
  out.advance = static_cast<float>(advance) * font->scale;
  int w = 0, h = 0, xoff = 0, yoff = 0;
  Outline outline;
  if (!outline_of(font->info, font->scale, index, outline, w, h, xoff, yoff)) return true;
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

bool GlyphMaker::take_changes(int& first_row, int& end_row) {
  const bool grew = grew_;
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

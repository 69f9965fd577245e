/*
 * Serves glyph lookups from a face's hand-set glyphs first, then from those its maker has already
 * drawn, and asks the maker last. With a maker in use the size is read from it on each call,
 * because a lookup can make its texture taller.
 */
#include "backends/gles/font_atlas.h"

#include "backends/gles/glyph_maker.h"

namespace gles {

const Glyph* FontFace::find(char32_t cp) const {
  if (const auto it = glyphs.find(cp); it != glyphs.end()) return &it->second;
  if (maker == nullptr) return nullptr;
  if (const auto it = made.find(cp); it != made.end()) return &it->second;
  if (lacking.count(cp) != 0) return nullptr;
  Glyph g;
  if (!maker->make(bold, cp, g)) {
    // A font still on its way may bring it.
    if (!maker->has_later(bold)) lacking.insert(cp);
    return nullptr;
  }
  // Nodes of an unordered_map stay put on rehashing, so glyph pointers returned earlier outlive
  // later insertions.
  return &made.emplace(cp, g).first->second;
}

int FontAtlas::width() const {
  return maker_ != nullptr ? maker_->width() : width_;
}

int FontAtlas::height() const {
  return maker_ != nullptr ? maker_->height() : height_;
}

const FontFace& FontAtlas::face(bool bold) const {
  const bool has_bold = !bold_.glyphs.empty() || bold_.maker != nullptr;
  return bold && has_bold ? bold_ : regular_;
}

void FontAtlas::set_face(bool bold, FontFace face, int width, int height) {
  (bold ? bold_ : regular_) = std::move(face);
  width_ = width;
  height_ = height;
}

void FontAtlas::use(GlyphMaker& maker) {
  maker_ = &maker;
  for (bool bold : {false, true}) {
    FontFace& f = bold ? bold_ : regular_;
    // Drops old glyphs too; a bold face the maker lacks stays empty, which makes face(true) return
    // regular.
    f = FontFace{};
    if (!maker.has_face(bold)) continue;
    f.ascent = maker.ascent(bold);
    f.descent = maker.descent(bold);
    f.maker = &maker;
    f.bold = bold;
  }
}

}  // namespace gles

#pragma once
// A font atlas small enough to reason about: line height 10 pixels (ascent 8, descent -2),
// "A" 10 wide, "B" 20 wide, "?" 8 wide, a space of 5, and the Hangul syllable "가" 12 wide.
#include "backends/gles/font_atlas.h"

namespace gles_test {

inline gles::FontAtlas tiny_font() {
  gles::FontFace face;
  face.ascent = 8;
  face.descent = -2;
  face.glyphs[U'A'] = {0, 0, 10, 10, 0, -8, 10};
  face.glyphs[U'B'] = {10, 0, 20, 10, 0, -8, 20};
  face.glyphs[U'?'] = {30, 0, 8, 10, 0, -8, 8};
  face.glyphs[U' '] = {0, 0, 0, 0, 0, 0, 5};
  face.glyphs[U'가'] = {40, 0, 12, 10, 0, -8, 12};
  gles::FontAtlas atlas;
  atlas.set_face(false, face, 64, 16);
  return atlas;
}

}  // namespace gles_test

// A font file, as the desktop reads one from disk and the page from the server: refused with a
// reason, or read, and then what the renderer asks of a font: metrics, the character map, the
// outlines, and distance-field glyphs drawn into the texture through the font atlas.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "backends/gles/font_atlas.h"
#include "backends/gles/glyph_maker.h"
#include "backends/gles/truetype_font.h"

namespace {

// A broken promise stops the run, naming what was expected.
#define require(ok) \
  ((ok) ? void() : (std::fprintf(stderr, "font_fuzz: expected %s\n", #ok), std::abort()))

// ASCII, digits, the line-cut mark, Hangul, and some the shipped faces do not have.
constexpr char32_t kCodePoints[] = {
    U' ', U'!',   U'0',   U'1',   U'5',   U'9',    U'?',    U'A',     U'O',     U'W',
    U'g', U'~',   U'…',   U'가',  U'한',  U'글',   U'힣',   U'ㄱ',    0,        0x7f,
    0xe9, 0x4e00, 0xe000, 0xfffe, 0xffff, 0x10000, 0x1f600, 0x10ffff, 0x110000, 0xffffffff};

// Drawn through the atlas, a few per input so each runs fast: a glyph costs about a millisecond.
constexpr char32_t kDrawn[] = {U'A', U'g', U'0', U'?', U'가', U'한', 0x1f600};

void read_glyphs(const gles::TrueTypeFont& font) {
  (void)font.scale_for_pixel_height(gles::GlyphMaker::kPixelHeight);
  std::vector<int> glyphs = {0, 1, font.glyph_count() - 1, font.glyph_count(), -1, 0xffff};
  for (char32_t cp : kCodePoints) {
    const int g = font.glyph_index(cp);
    require(g >= 0 && g < font.glyph_count());
    if (glyphs.size() < 24) glyphs.push_back(g);
  }
  std::vector<gles::FontVertex> shape;
  for (int g : glyphs) {
    int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    font.h_metrics(g, advance, bearing);
    font.box(g, x0, y0, x1, y1);
    std::string error;
    if (!font.shape(g, shape, error)) require(!error.empty() && shape.empty());
  }
}

void draw_glyphs(const std::string& bytes) {
  gles::GlyphMaker maker;
  std::string error;
  const bool regular = maker.add_font(false, bytes, error);
  const bool bold = maker.add_font(true, bytes, error);
  require(regular && bold);
  gles::FontAtlas atlas;
  atlas.use(maker);
  for (bool b : {false, true}) {
    for (char32_t cp : kDrawn) {
      if (b && cp != U'A' && cp != U'가') continue;
      const gles::Glyph* g = atlas.face(b).find(cp);
      if (g == nullptr || g->w == 0) continue;
      // Inside the texture, as the shader samples it.
      require(g->x >= 0 && g->y >= 0 && g->w > 0 && g->h > 0);
      require(g->x + g->w <= static_cast<float>(maker.width()));
      require(g->y + g->h <= static_cast<float>(maker.height()));
    }
  }
  // The rows the renderer uploads lie in the pixels it has.
  int first = 0, end = 0;
  maker.take_changes(first, end);
  require(first >= 0 && first <= end && end <= maker.height());
  if (end > first) {
    require(maker.pixels().size() ==
            static_cast<std::size_t>(maker.width()) * static_cast<std::size_t>(maker.height()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  gles::TrueTypeFont font;
  std::string error;
  if (!font.read(bytes, error)) {
    require(!error.empty());
    return 0;
  }
  require(font.glyph_count() > 0);
  read_glyphs(font);
  draw_glyphs(bytes);
  return 0;
}

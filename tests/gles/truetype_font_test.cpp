// The font reader against the font library it replaced, glyph by glyph of the shipped faces, and
// damaged files that it must refuse or read without stepping past their bytes.
#include "backends/gles/truetype_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "backends/gles/glyph_maker.h"
#include "tests/gles/font_files.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace {

const char* const kFaces[] = {"font_base_regular.ttf", "font_base_bold.ttf", "font_ko_regular.ttf",
                              "font_ko_bold.ttf"};

std::uint32_t get(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | static_cast<unsigned char>(b.at(at + i));
  return v;
}

void put(std::string& b, std::size_t at, int bytes, std::uint32_t v) {
  for (int i = bytes - 1; i >= 0; --i, v >>= 8) b.at(at + i) = static_cast<char>(v & 0xff);
}

// The table directory's record of a table.
std::size_t record_of(const std::string& b, const char* tag) {
  for (std::size_t t = 0; t < get(b, 4, 2); ++t) {
    if (b.compare(12 + t * 16, 4, tag) == 0) return 12 + t * 16;
  }
  ADD_FAILURE() << "no table " << tag;
  return 0;
}
std::size_t table(const std::string& b, const char* tag) {
  return get(b, record_of(b, tag) + 8, 4);
}

// Where a glyph's bytes start in the file (the shipped faces have short loca offsets).
std::size_t glyph_at(const std::string& b, int glyph) {
  EXPECT_EQ(get(b, table(b, "head") + 50, 2), 0u);
  return table(b, "glyf") + get(b, table(b, "loca") + 2 * glyph, 2) * 2;
}

// Every glyph as the library reads it: the same outline to the unit, metrics and box.
void expect_same_as_library(const std::string& bytes, const char* what) {
  gles::TrueTypeFont ours;
  std::string error;
  ASSERT_TRUE(ours.read(bytes, error)) << what << ": " << error;
  stbtt_fontinfo theirs;
  ASSERT_TRUE(stbtt_InitFont(&theirs, reinterpret_cast<const unsigned char*>(bytes.data()), 0));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&theirs, &ascent, &descent, &gap);
  EXPECT_EQ(ours.ascent(), ascent);
  EXPECT_EQ(ours.descent(), descent);
  EXPECT_EQ(ours.line_gap(), gap);
  EXPECT_EQ(ours.scale_for_pixel_height(gles::GlyphMaker::kPixelHeight),
            stbtt_ScaleForPixelHeight(&theirs, gles::GlyphMaker::kPixelHeight));
  EXPECT_EQ(ours.glyph_count(), theirs.numGlyphs);
  int mapped = 0;
  for (char32_t cp = 0; cp <= 0x10ffff; ++cp) {
    const int index = stbtt_FindGlyphIndex(&theirs, static_cast<int>(cp));
    ASSERT_EQ(ours.glyph_index(cp), index) << what << " U+" << std::hex << static_cast<int>(cp);
    mapped += index != 0;
  }
  EXPECT_GT(mapped, 40) << what;
  for (int g = 0; g < theirs.numGlyphs; ++g) {
    SCOPED_TRACE(std::string(what) + " glyph " + std::to_string(g));
    int advance = 0, bearing = 0, their_advance = 0, their_bearing = 0;
    ours.h_metrics(g, advance, bearing);
    stbtt_GetGlyphHMetrics(&theirs, g, &their_advance, &their_bearing);
    EXPECT_EQ(advance, their_advance);
    EXPECT_EQ(bearing, their_bearing);
    int box[4] = {}, their_box[4] = {};
    EXPECT_EQ(ours.box(g, box[0], box[1], box[2], box[3]),
              stbtt_GetGlyphBox(&theirs, g, &their_box[0], &their_box[1], &their_box[2],
                                &their_box[3]) != 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(box[i], their_box[i]);
    std::vector<gles::FontVertex> shape;
    ASSERT_TRUE(ours.shape(g, shape, error)) << error;
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(&theirs, g, &vertices);
    ASSERT_EQ(static_cast<int>(shape.size()), count);
    const int kinds[] = {STBTT_vmove, STBTT_vline, STBTT_vcurve};
    for (int i = 0; i < count; ++i) {
      const stbtt_vertex& v = vertices[i];
      EXPECT_EQ(kinds[shape[i].kind], v.type) << i;
      EXPECT_EQ(shape[i].x, v.x) << i;
      EXPECT_EQ(shape[i].y, v.y) << i;
      EXPECT_EQ(shape[i].cx, v.cx) << i;
      EXPECT_EQ(shape[i].cy, v.cy) << i;
    }
    stbtt_FreeShape(&theirs, vertices);
  }
}

TEST(TrueTypeFont, EveryGlyphOfTheShippedFacesReadsAsTheFontLibraryReadsIt) {
  for (const char* name : kFaces) expect_same_as_library(gles_test::font_file(name), name);
}

// The shipped faces have neither composite glyphs nor a full-range map: made here from them.
TEST(TrueTypeFont, CompositeGlyphsAndFullRangeMapsReadAsTheFontLibraryReadsThem) {
  const std::string base = gles_test::font_file("font_base_regular.ttf");
  gles::TrueTypeFont font;
  std::string error;
  ASSERT_TRUE(font.read(base, error)) << error;

  // Glyphs turned into composites of another glyph: moved by words and by bytes, scaled alike,
  // apart and by a 2x2 matrix, the last made of two parts.
  std::string composite = base;
  const int part = font.glyph_index(U'O');
  struct Piece {
    char32_t cp;
    std::vector<std::uint8_t> bytes;  // after the flags and glyph index
    std::uint32_t flags;
  };
  const Piece pieces[] = {
      {U'A', {0x00, 0x64, 0xff, 0x38}, 0x0003},
      {U'B', {0x10, 0xf0}, 0x0002},
      {U'C', {0x00, 0x05, 0x00, 0x06, 0x30, 0x00}, 0x000b},
      {U'D', {0x00, 0x00, 0x00, 0x00, 0x20, 0x00, 0x50, 0x00}, 0x0043},
      {U'E', {0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x10, 0x00, 0xf0, 0x00, 0x40, 0x00}, 0x0083},
  };
  for (const Piece& p : pieces) {
    const int glyph = font.glyph_index(p.cp);
    ASSERT_NE(glyph, 0);
    std::size_t at = glyph_at(composite, glyph);
    const std::size_t end = glyph_at(composite, glyph + 1);
    put(composite, at, 2, 0xffff);
    at += 10;
    for (int copy = 0; copy < (p.cp == U'E' ? 2 : 1); ++copy) {
      const bool more = p.cp == U'E' && copy == 0;
      ASSERT_LE(at + 4 + p.bytes.size(), end);
      put(composite, at, 2, p.flags | (more ? 0x20 : 0));
      put(composite, at + 2, 2, static_cast<std::uint32_t>(part));
      at += 4;
      for (std::uint8_t byte : p.bytes) composite[at++] = static_cast<char>(byte);
    }
  }
  expect_same_as_library(composite, "composites");

  // The map as format 12, in a cmap table of its own after the others.
  std::string groups;
  int count = 0;
  for (char32_t cp = 0, end = 0; cp <= 0xffff; cp = end + 1) {
    end = cp;
    const int glyph = font.glyph_index(cp);
    if (glyph == 0) continue;
    while (end < 0xffff && font.glyph_index(end + 1) == glyph + static_cast<int>(end + 1 - cp)) {
      ++end;
    }
    std::string group(12, '\0');
    put(group, 0, 4, cp);
    put(group, 4, 4, end);
    put(group, 8, 4, static_cast<std::uint32_t>(glyph));
    groups += group;
    ++count;
  }
  std::string cmap(12 + 16, '\0');
  put(cmap, 2, 2, 1);
  put(cmap, 4, 2, 3);
  put(cmap, 6, 2, 10);
  put(cmap, 8, 4, 12);
  put(cmap, 12, 2, 12);
  put(cmap, 16, 4, static_cast<std::uint32_t>(16 + groups.size()));
  put(cmap, 24, 4, static_cast<std::uint32_t>(count));
  cmap += groups;
  std::string full = base + std::string((4 - base.size() % 4) % 4, '\0');
  put(full, record_of(full, "cmap") + 8, 4, static_cast<std::uint32_t>(full.size()));
  put(full, record_of(full, "cmap") + 12, 4, static_cast<std::uint32_t>(cmap.size()));
  full += cmap;
  expect_same_as_library(full, "format 12");
}

// Damaged files: refused with a reason, or read with the damaged glyph left without an outline,
// and every glyph of what was read still read within the file (the sanitizers watch).
TEST(TrueTypeFont, DamagedFilesAreRefusedOrReadWithinTheirBytes) {
  const std::string base = gles_test::font_file("font_base_regular.ttf");
  gles::TrueTypeFont font;
  std::string error;
  ASSERT_TRUE(font.read(base, error)) << error;
  const int a = font.glyph_index(U'A'), o = font.glyph_index(U'O');
  const std::size_t loca = table(base, "loca"), a_at = glyph_at(base, a);
  const std::size_t hhea = table(base, "hhea"), cmap = table(base, "cmap");

  struct Case {
    const char* what;
    std::string bytes;
    bool read;                // whether the file as a whole is still read
    std::vector<int> broken;  // glyphs then read without an outline
    bool why;  // whether those say what is wrong with them (an empty glyph is no error)
    std::vector<int> blank;  // glyphs whose outline reads but which the maker draws as a space
  };
  std::vector<Case> cases;
  for (std::size_t cut : {std::size_t{0}, std::size_t{11}, std::size_t{20}, loca + 3, a_at + 12,
                          base.size() / 2, base.size() - 5}) {
    cases.push_back({"cut short", base.substr(0, cut), false, {}, false, {}});
  }
  auto patched = [&](const char* what, std::size_t at, int bytes, std::uint32_t v,
                     std::vector<int> broken, bool why) {
    std::string b = base;
    put(b, at, bytes, v);
    cases.push_back({what, b, !broken.empty(), broken, why, {}});
  };
  patched("a table past the end", record_of(base, "glyf") + 12, 4, 0x7fffffff, {}, false);
  patched("more metrics than glyphs", hhea + 34, 2, 0xffff, {}, false);
  patched("no height", hhea + 6, 2, get(base, hhea + 4, 2), {}, false);
  patched("ascent below descent", hhea + 4, 2, (get(base, hhea + 6, 2) - 1) & 0xffff, {}, false);
  patched("a map past the table", cmap + 8, 4, 0xfffffff0, {}, false);
  patched("a loca offset past the end", loca + 2 * (a + 1), 2, 0xffff, {a, a + 1}, false);
  patched("loca offsets backwards", loca + 2 * (a + 1), 2, 0, {a}, false);
  patched("a contour count that overflows", a_at, 2, 0x7fff, {a}, true);
  patched("a point count past the glyph", a_at + 10 + 2 * (get(base, a_at, 2) - 1), 2, 0xfffe, {a},
          true);
  patched("a huge instruction length", a_at + 10 + 2 * get(base, a_at, 2), 2, 0xffff, {a}, true);
  for (auto [what, at, v] : {std::tuple{"a box inside out", a_at + 2, get(base, a_at + 6, 2) + 1},
                             std::tuple{"a box taller than the texture", a_at + 8, 0x7fffu}}) {
    std::string b = base;
    put(b, at, 2, v);
    cases.push_back({what, b, true, {}, false, {a}});
  }
  {
    // Glyphs of its own after the file's last ones, in a 'glyf' table moved to the end, and "A" a
    // composite of the last of them.
    const int glyphs = font.glyph_count();
    auto with_last_glyphs = [&](const std::vector<std::string>& added) {
      std::string b = base + std::string((4 - base.size() % 4) % 4, '\0');
      const std::size_t glyf_record = record_of(b, "glyf");
      std::string glyf = b.substr(get(b, glyf_record + 8, 4), get(b, glyf_record + 12, 4));
      for (std::size_t i = 0; i < added.size(); ++i) {
        glyf += std::string(glyf.size() % 2, '\0');
        put(b, loca + 2 * (glyphs - added.size() + i), 2,
            static_cast<std::uint32_t>(glyf.size() / 2));
        glyf += added[i];
      }
      glyf += std::string(glyf.size() % 2, '\0');
      put(b, loca + 2 * glyphs, 2, static_cast<std::uint32_t>(glyf.size() / 2));
      put(b, glyf_record + 8, 4, static_cast<std::uint32_t>(b.size()));
      put(b, glyf_record + 12, 4, static_cast<std::uint32_t>(glyf.size()));
      const std::size_t a_in_glyf = a_at - table(base, "glyf");
      put(glyf, a_in_glyf, 2, 0xffff);
      put(glyf, a_in_glyf + 10, 2, 0x0002);
      put(glyf, a_in_glyf + 12, 2, static_cast<std::uint32_t>(glyphs - 1));
      return b + glyf;
    };
    // One contour of `points` points, all flagged `flags`, then their coordinates.
    auto simple = [](std::uint32_t points, std::uint8_t flags, const std::string& coordinates) {
      std::string g(14, '\0');
      put(g, 0, 2, 1);
      put(g, 6, 2, 4000);
      put(g, 8, 2, 4000);
      put(g, 10, 2, points - 1);
      for (std::uint32_t left = points; left > 0; left -= std::min(left, 256u)) {
        g += static_cast<char>(flags | 8);
        g += static_cast<char>(std::min(left, 256u) - 1);
      }
      return g + coordinates;
    };
    // A thousand parts of a glyph of 65535 points each (flagged on the curve at the same place,
    // they take no coordinate bytes): 67 million steps.
    std::string parts(10, '\0');
    put(parts, 0, 2, 0xffff);
    for (int i = 0; i < 1000; ++i) {
      std::string part(6, '\0');
      put(part, 0, 2, 0x0002 | (i + 1 < 1000 ? 0x20 : 0));
      put(part, 2, 2, static_cast<std::uint32_t>(glyphs - 2));
      parts += part;
    }
    cases.push_back({"a composite of a thousand huge parts",
                     with_last_glyphs({simple(65535, 0x31, ""), parts}),
                     true,
                     {a, glyphs - 2, glyphs - 1},
                     true,
                     {}});
    // 4000 points off the curve leaping across the field and back: few steps, but each curve in
    // many lines.
    std::string leaps;
    for (int i = 0; i < 4000; ++i) leaps += i % 2 == 0 ? "\x75\x30" : "\x8a\xd0";
    cases.push_back({"curves of too many lines",
                     with_last_glyphs({simple(4000, 0x00, leaps + leaps)}),
                     true,
                     {},
                     false,
                     {a, glyphs - 1}});
  }
  {
    // A composite naming itself, and one naming another that names the first.
    std::string b = base;
    const std::size_t o_at = glyph_at(b, o);
    for (auto [at, other] : {std::pair{a_at, o}, std::pair{o_at, a}}) {
      put(b, at, 2, 0xffff);
      put(b, at + 10, 2, 0x0002);
      put(b, at + 12, 2, static_cast<std::uint32_t>(other));
    }
    cases.push_back({"composites naming each other", b, true, {a, o}, true, {}});
    std::string self = base;
    put(self, a_at, 2, 0xffff);
    put(self, a_at + 10, 2, 0x0022);  // more parts follow, each the glyph itself
    put(self, a_at + 12, 2, static_cast<std::uint32_t>(a));
    cases.push_back({"a composite naming itself", self, true, {a}, true, {}});
  }

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gles::TrueTypeFont damaged;
    error.clear();
    ASSERT_EQ(damaged.read(c.bytes, error), c.read) << error;
    gles::GlyphMaker maker;
    std::string maker_error;
    EXPECT_EQ(maker.add_font(false, c.bytes, maker_error), c.read);
    if (!c.read) {
      EXPECT_FALSE(error.empty());
      EXPECT_FALSE(maker_error.empty());
      continue;
    }
    std::vector<gles::FontVertex> shape;
    for (int g = 0; g < damaged.glyph_count(); ++g) {
      int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      damaged.h_metrics(g, advance, bearing);
      damaged.box(g, x0, y0, x1, y1);
      error.clear();
      const bool read = damaged.shape(g, shape, error);
      if (std::count(c.broken.begin(), c.broken.end(), g) != 0) {
        EXPECT_TRUE(shape.empty()) << g;
        EXPECT_EQ(read, !c.why) << g;
        EXPECT_EQ(error.empty(), !c.why) << g;
      } else {
        EXPECT_TRUE(read) << g << ": " << error;
      }
    }
    for (char32_t cp : {U'A', U'O', U'g'}) {
      gles::Glyph glyph;
      EXPECT_TRUE(maker.make(false, cp, glyph));
      const int g = damaged.glyph_index(cp);
      if (std::count(c.broken.begin(), c.broken.end(), g) != 0 ||
          std::count(c.blank.begin(), c.blank.end(), g) != 0) {
        EXPECT_EQ(glyph.w, 0) << g;
      }
      EXPECT_LE(glyph.x + glyph.w, static_cast<float>(maker.width()));
      EXPECT_LE(glyph.y + glyph.h, static_cast<float>(maker.height()));
    }
    // Three glyphs of a 48-pixel line fit in the texture's first rows.
    EXPECT_LE(maker.height(), 256);
  }
}

}  // namespace

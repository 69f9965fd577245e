// The glyphs drawn from the font files, the picture atlas description, and what the generated
// assets hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "backends/gles/font_atlas.h"
#include "backends/gles/glyph_maker.h"
#include "backends/gles/image_file.h"
#include "backends/gles/picture_atlas.h"
#include "engine/utf8.h"
#include "tests/support/scratch_dir.h"
#include "ui/pictures.h"

namespace {

// The font files the build cuts from the system's font.
std::string font_file(const char* name) {
  std::ifstream in(std::filesystem::path(NUMBOX_ASSETS_DIR) / name, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

TEST(GlyphMaker, DrawsADistanceFieldGlyphOnceWithItsEdgeAtTheMiddleValue) {
  gles::GlyphMaker maker;
  std::string error;
  ASSERT_TRUE(maker.add_font(false, font_file("font_base_regular.ttf"), error)) << error;
  gles::FontAtlas atlas;
  atlas.use(maker);
  const gles::FontFace& face = atlas.face(false);
  EXPECT_GT(face.ascent, 0);
  EXPECT_LT(face.descent, 0);
  EXPECT_EQ(&atlas.face(true), &face) << "no bold face: bold falls back to regular";

  const gles::Glyph* o = face.find(U'O');
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(face.find(U'O'), o) << "a glyph is drawn once";
  EXPECT_GT(o->advance, 0);
  ASSERT_GT(o->w, 2 * gles::GlyphMaker::kPadding);
  int first = 0, end = 0;
  maker.take_changes(first, end);
  EXPECT_LE(first, static_cast<int>(o->y));
  EXPECT_GE(end, static_cast<int>(o->y + o->h));
  maker.take_changes(first, end);
  EXPECT_EQ(first, end) << "nothing new drawn since";

  // Across the middle row of "O": outside, ink, the hole, ink, outside.
  auto at = [&](int x, int y) {
    return maker.pixels()[static_cast<std::size_t>(o->y + y) * maker.width() +
                          static_cast<std::size_t>(o->x + x)];
  };
  const int mid = static_cast<int>(o->h / 2);
  EXPECT_LT(at(0, mid), gles::GlyphMaker::kOnEdge);
  EXPECT_LT(at(static_cast<int>(o->w / 2), mid), gles::GlyphMaker::kOnEdge);
  int crossings = 0;
  for (int x = 1; x < static_cast<int>(o->w); ++x) {
    crossings +=
        (at(x - 1, mid) < gles::GlyphMaker::kOnEdge) != (at(x, mid) < gles::GlyphMaker::kOnEdge);
  }
  EXPECT_EQ(crossings, 4);

  const gles::Glyph* space = face.find(U' ');
  ASSERT_NE(space, nullptr);
  EXPECT_GT(space->advance, 0);
  EXPECT_EQ(space->w, 0);
  EXPECT_EQ(face.find(U'\U0001F600'), nullptr) << "a code point no font has";
}

TEST(GlyphMaker, GrowsItsTextureAsItFillsAndKeepsEveryGlyphApart) {
  gles::GlyphMaker maker;
  std::string error;
  ASSERT_TRUE(maker.add_font(false, font_file("font_base_regular.ttf"), error)) << error;
  const int first_height = maker.height();
  std::vector<gles::Glyph> glyphs;
  // Every printable ASCII glyph, three times over in sizes the texture cannot hold at first.
  for (int round = 0; round < 3; ++round) {
    for (char32_t c = 33; c < 127; ++c) {
      gles::Glyph g;
      ASSERT_TRUE(maker.make(false, c, g));
      glyphs.push_back(g);
    }
  }
  int first = 0, end = 0;
  EXPECT_TRUE(maker.take_changes(first, end));
  EXPECT_GT(maker.height(), first_height);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(end, maker.height());
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const gles::Glyph& a = glyphs[i];
    EXPECT_LE(a.x + a.w, maker.width());
    EXPECT_LE(a.y + a.h, maker.height());
    for (std::size_t j = i + 1; j < glyphs.size(); ++j) {
      const gles::Glyph& b = glyphs[j];
      const bool apart =
          a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
      ASSERT_TRUE(apart) << i << " and " << j << " overlap";
    }
  }
}

TEST(GlyphMaker, DamagedFontsAreRefusedAndFilesForLaterAreReadOnlyWhenNeeded) {
  for (const std::string& bytes : {std::string(), std::string("not a font"),
                                   font_file("font_base_regular.ttf").substr(0, 40)}) {
    gles::GlyphMaker maker;
    std::string error;
    EXPECT_FALSE(maker.add_font(false, bytes, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(maker.has_face(false));
  }

  ScratchDir dir;
  gles::GlyphMaker maker;
  std::string error;
  ASSERT_TRUE(maker.add_font(false, font_file("font_base_regular.ttf"), error)) << error;
  const std::string later = dir.file("font_ko_regular.ttf");
  maker.add_later(false, later);
  gles::FontAtlas atlas;
  atlas.use(maker);
  const gles::FontFace& face = atlas.face(false);
  ASSERT_NE(face.find(U'A'), nullptr);
  EXPECT_TRUE(maker.has_later(false)) << "the base font had it: the Korean file is not read";
  // Not there yet (still on its way): asked again once it is. "멈" is a syllable of the texts.
  EXPECT_EQ(face.find(U'멈'), nullptr);
  std::ofstream(later, std::ios::binary) << font_file("font_ko_regular.ttf");
  EXPECT_NE(face.find(U'멈'), nullptr);
  EXPECT_FALSE(maker.has_later(false));
}

TEST(AtlasDescriptions, DamagedOnesAreRefusedWithAReasonAndLeaveTheAtlasAsItWas) {
  const char* pictures[] = {
      "{",
      R"({"width":64,"height":64})",
      R"({"width":64,"height":64,"pictures":{"panel":{"rect":[0,0,8]}}})",
      R"({"width":64,"height":64,"pictures":{"panel":{"rect":[0,0,8,8],"border":[1,2]}}})",
      R"({"width":64,"height":64,"pictures":{"panel":{"rect":[0,"a",8,8]}}})",
      R"({"width":64,"height":64,"pictures":[1]})",
  };
  for (const char* text : pictures) {
    SCOPED_TRACE(text);
    gles::PictureAtlas atlas;
    std::string error;
    EXPECT_FALSE(atlas.parse(text, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(atlas.empty());
  }
}

TEST(PictureAtlas, FindsPicturesByNameWithTheirBorders) {
  gles::PictureAtlas atlas;
  std::string error;
  ASSERT_TRUE(atlas.parse(R"({"width":256,"height":128,"pictures":{
      "panel":{"rect":[4,4,96,96],"border":[30,31,32,33]},"star":{"rect":[104,4,64,64]}}})",
                          error))
      << error;
  const gles::Picture* panel = atlas.find("panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->sliced());
  EXPECT_EQ(panel->border[1], 31);
  EXPECT_EQ(panel->border[3], 33);
  const gles::Picture* star = atlas.find("star");
  ASSERT_NE(star, nullptr);
  EXPECT_FALSE(star->sliced());
  EXPECT_EQ(star->x, 104);
  EXPECT_EQ(atlas.find("Star"), nullptr);  // names are exact
  EXPECT_EQ(atlas.find(""), nullptr);
}

// --- the atlases the build generated -------------------------------------------------------

std::string read(const std::filesystem::path& p) {
  std::string text;
  EXPECT_TRUE(gles::read_text_file(p.string(), text)) << p;
  return text;
}

void strings_of(const nlohmann::json& j, std::string& out) {
  if (j.is_string()) out += j.get<std::string>();
  if (j.is_array() || j.is_object()) {
    for (const auto& v : j) strings_of(v, out);
  }
}

TEST(GeneratedAtlases, EveryPictureTheGameNamesIsDrawnInsideTheAtlas) {
  gles::PictureAtlas atlas;
  std::string error;
  ASSERT_TRUE(atlas.parse(read(std::filesystem::path(NUMBOX_ASSETS_DIR) / "ui_atlas.json"), error))
      << error;
  gles::Image image;
  ASSERT_TRUE(gles::load_rgba_premultiplied(NUMBOX_ASSETS_DIR "/ui_atlas.png", image, error))
      << error;
  EXPECT_EQ(image.width, atlas.width());
  EXPECT_EQ(image.height, atlas.height());
  namespace p = numbox::pictures;
  for (const char* name : {p::kPanel, p::kButton, p::kRoundButton, p::kStar, p::kStarEmpty, p::kGem,
                           p::kMenuStroke, p::kCross, p::kSoundOn, p::kSoundOff, p::kVibrateOn,
                           p::kVibrateOff, p::kDoorIcon, p::kPlayerIcon, p::kWhite}) {
    SCOPED_TRACE(name);
    const gles::Picture* pic = atlas.find(name);
    ASSERT_NE(pic, nullptr);
    EXPECT_LE(pic->x + pic->w, atlas.width());
    EXPECT_LE(pic->y + pic->h, atlas.height());
    EXPECT_LE(pic->border[0] + pic->border[2], pic->w);
    EXPECT_LE(pic->border[1] + pic->border[3], pic->h);
    // Something is drawn: the middle of every picture is not empty.
    const int cx = static_cast<int>(pic->x + pic->w / 2),
              cy = static_cast<int>(pic->y + pic->h / 2);
    int opaque = 0;
    for (int dy = -20; dy <= 20; ++dy) {
      for (int dx = -20; dx <= 20; ++dx) {
        const int x =
            std::clamp(cx + dx, static_cast<int>(pic->x), static_cast<int>(pic->x + pic->w - 1));
        const int y =
            std::clamp(cy + dy, static_cast<int>(pic->y), static_cast<int>(pic->y + pic->h - 1));
        if (image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] > 128) ++opaque;
      }
    }
    EXPECT_GT(opaque, 0);
  }
}

TEST(GeneratedAtlases, EveryCharacterOfTheShippedTextsHasARegularAndABoldGlyph) {
  gles::GlyphMaker maker;
  std::string error;
  ASSERT_TRUE(gles::add_game_fonts(maker, NUMBOX_ASSETS_DIR, error)) << error;
  gles::FontAtlas atlas;
  atlas.use(maker);
  std::string texts;
  for (const auto& entry : std::filesystem::directory_iterator(NUMBOX_DATA_DIR)) {
    if (entry.path().extension() != ".json") continue;
    const nlohmann::json j = nlohmann::json::parse(read(entry.path()), nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << entry.path();
    strings_of(j, texts);
  }
  for (char32_t c = 32; c < 127; ++c) texts += static_cast<char>(c);
  bool korean = false;
  for (char32_t cp : engine::decode_utf8(texts)) {
    if (cp < 32) continue;
    korean = korean || (cp >= 0xAC00 && cp <= 0xD7A3);
    EXPECT_NE(atlas.face(false).find(cp), nullptr) << "U+" << std::hex << static_cast<unsigned>(cp);
    EXPECT_NE(atlas.face(true).find(cp), nullptr)
        << "bold U+" << std::hex << static_cast<unsigned>(cp);
  }
  EXPECT_TRUE(korean) << "the shipped texts hold Korean";
  EXPECT_NE(&atlas.face(true), &atlas.face(false));
}

}  // namespace

namespace {

TEST(ImageFile, HalfSizeAveragesEachTwoByTwoAndStopsAtOnePixel) {
  gles::Image rgba;
  rgba.width = 3;
  rgba.height = 2;
  rgba.channels = 4;
  // Premultiplied: a clear pixel beside a solid one gives half the colour at half the cover.
  rgba.pixels = {200, 100, 0, 200, 0, 0, 0, 0, 9, 9, 9, 9,
                 200, 100, 0, 200, 0, 0, 0, 0, 9, 9, 9, 9};
  const gles::Image half = gles::half_size(rgba);
  EXPECT_EQ(half.width, 1);
  EXPECT_EQ(half.height, 1);
  EXPECT_EQ(half.pixels, (std::vector<unsigned char>{100, 50, 0, 100}));

  gles::Image gray;
  gray.width = 1;
  gray.height = 4;
  gray.channels = 1;
  gray.pixels = {0, 255, 255, 255};
  const gles::Image g1 = gles::half_size(gray);
  EXPECT_EQ(g1.width, 1);
  EXPECT_EQ(g1.height, 2);
  EXPECT_EQ(g1.pixels, (std::vector<unsigned char>{128, 255}));
  const gles::Image g2 = gles::half_size(gles::half_size(g1));
  EXPECT_EQ(g2.width, 1);
  EXPECT_EQ(g2.height, 1);
}

}  // namespace

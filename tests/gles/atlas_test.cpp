// The atlas descriptions: reading them, refusing damaged ones, and what the generated ones hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "backends/gles/font_atlas.h"
#include "backends/gles/image_file.h"
#include "backends/gles/picture_atlas.h"
#include "engine/utf8.h"
#include "ui/pictures.h"

namespace {

TEST(FontAtlas, ReadsFacesAndGlyphsAndFallsBackToRegularForBold) {
  gles::FontAtlas atlas;
  std::string error;
  ASSERT_TRUE(atlas.parse(R"({"width":64,"height":32,"faces":{"regular":{"ascent":9,"descent":-3,
      "glyphs":[[65,1,2,3,4,5,-6,7],[44032,10,0,12,12,0,-9,12]]}}})",
                          error))
      << error;
  EXPECT_EQ(atlas.width(), 64);
  EXPECT_EQ(atlas.height(), 32);
  const gles::Glyph* a = atlas.face(false).find(U'A');
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->x, 1);
  EXPECT_EQ(a->yoff, -6);
  EXPECT_EQ(a->advance, 7);
  EXPECT_NE(atlas.face(false).find(U'가'), nullptr);
  EXPECT_EQ(atlas.face(false).find(U'B'), nullptr);
  EXPECT_EQ(&atlas.face(true), &atlas.face(false));
  EXPECT_FLOAT_EQ(atlas.face(false).line_height(), 12);
}

TEST(AtlasDescriptions, DamagedOnesAreRefusedWithAReasonAndLeaveTheAtlasAsItWas) {
  const char* fonts[] = {
      "",
      "not json",
      R"([1,2])",
      R"({"width":64,"height":32})",
      R"({"width":64,"height":32,"faces":{"bold":{"ascent":9,"descent":-3,"glyphs":[]}}})",
      R"({"width":64,"height":32,"faces":{"regular":{"ascent":9,"descent":-3,"glyphs":[[65,1,2]]}}})",
      R"({"width":64,"height":32,"faces":{"regular":{"ascent":"x","descent":-3,"glyphs":[]}}})",
      R"({"width":64,"height":32,"faces":{"regular":{"ascent":0,"descent":0,"glyphs":[]}}})",
      R"({"width":0,"height":32,"faces":{"regular":{"ascent":9,"descent":-3,"glyphs":[[65,1,2,3,4,5,6,7]]}}})",
  };
  for (const char* text : fonts) {
    SCOPED_TRACE(text);
    gles::FontAtlas atlas;
    std::string error;
    EXPECT_FALSE(atlas.parse(text, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(atlas.empty());
  }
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
  gles::FontAtlas atlas;
  std::string error;
  ASSERT_TRUE(
      atlas.parse(read(std::filesystem::path(NUMBOX_ASSETS_DIR) / "font_atlas.json"), error))
      << error;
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

// The glyphs drawn from the font files, the picture atlas description, and what the generated
// assets hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "backends/gles/font_atlas.h"
#include "backends/gles/glyph_maker.h"
#include "backends/gles/image_file.h"
#include "backends/gles/painted_page.h"
#include "backends/gles/picture_atlas.h"
#include "base/pictures.h"
#include "base/utf8.h"
#include "tests/gles/font_files.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/shot_png.h"

namespace {

// The first argument of add_font and face chooses the weight: false is regular, true is bold. The
// atlas asks the maker for a glyph on first use and returns the same stored one after that.
TEST(GlyphMaker, DrawsADistanceFieldGlyphOnceWithItsEdgeAtTheMiddleValue) {
  gles::GlyphMaker maker;
  std::string error;
  ASSERT_TRUE(maker.add_font(false, gles_test::font_file("font_base_regular.ttf"), error)) << error;
  gles::FontAtlas atlas;
  atlas.use(maker);
  const gles::FontFace& face = atlas.face(false);
  // Both are measured from the baseline with up as positive, so the descent is negative.
  EXPECT_GT(face.ascent, 0);
  EXPECT_LT(face.descent, 0);
  EXPECT_EQ(&atlas.face(true), &face) << "no bold face: bold falls back to regular";

  const gles::Glyph* o = face.find(U'O');
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(face.find(U'O'), o) << "a glyph is drawn once";
  EXPECT_GT(o->advance, 0);
  // The box includes the padding on both sides, so a width above twice the padding means there is
  // room for ink.
  ASSERT_GT(o->w, 2 * gles::GlyphMaker::kPadding);
  int first = 0, end = 0;
  // take_changes reports the rows drawn since the last call, from first up to but not including
  // end, and then starts over. The first call must cover the rows of "O", and the second gives an
  // empty range.
  maker.take_changes(first, end);
  EXPECT_LE(first, static_cast<int>(o->y));
  EXPECT_GE(end, static_cast<int>(o->y + o->h));
  maker.take_changes(first, end);
  EXPECT_EQ(first, end) << "nothing new drawn since";

  // Across the middle row of "O": outside, ink, the hole, ink, outside.
  auto at = [&](int x, int y) {
    // The texture has one byte per pixel, stored row by row, and a glyph's x and y are its corner
    // within it.
    return maker.pixels()[static_cast<std::size_t>(o->y + y) * maker.width() +
                          static_cast<std::size_t>(o->x + x)];
  };
  // Values below kOnEdge lie outside the outline. The middle of "O" is its hole, so it counts as
  // outside just like the left border.
  const int mid = static_cast<int>(o->h / 2);
  EXPECT_LT(at(0, mid), gles::GlyphMaker::kOnEdge);
  EXPECT_LT(at(static_cast<int>(o->w / 2), mid), gles::GlyphMaker::kOnEdge);
  // Counts the changes of side between neighbouring pixels: into the left stroke, out into the
  // hole, into the right stroke and out again make 4. A blurred or filled letter would give
  // another count.
  int crossings = 0;
  for (int x = 1; x < static_cast<int>(o->w); ++x) {
    crossings +=
        (at(x - 1, mid) < gles::GlyphMaker::kOnEdge) != (at(x, mid) < gles::GlyphMaker::kOnEdge);
  }
  EXPECT_EQ(crossings, 4);

  const gles::Glyph* space = face.find(U' ');
  // A space is a real glyph with an advance and no picture. Null is kept for code points that no
  // font has, so a caller can tell the two apart.
  ASSERT_NE(space, nullptr);
  EXPECT_GT(space->advance, 0);
  EXPECT_EQ(space->w, 0);
  EXPECT_EQ(face.find(U'\U0001F600'), nullptr) << "a code point no font has";
}

// This calls the maker directly, without the atlas that would remember a glyph, so each call draws
// a new copy with its own place in the texture.
TEST(GlyphMaker, GrowsItsTextureAsItFillsAndKeepsEveryGlyphApart) {
  gles::GlyphMaker maker;
  std::string error;
  ASSERT_TRUE(maker.add_font(false, gles_test::font_file("font_base_regular.ttf"), error)) << error;
  const int first_height = maker.height();
  std::vector<gles::Glyph> glyphs;
  // Every printable ASCII glyph, three times over in sizes the texture cannot hold at first.
  for (int round = 0; round < 3; ++round) {
    // Codes 33 to 126 are 94 characters, so three rounds make 282 glyphs. The space, 32, is left
    // out because it has no picture to place.
    for (char32_t c = 33; c < 127; ++c) {
      gles::Glyph g;
      ASSERT_TRUE(maker.make(false, c, g));
      glyphs.push_back(g);
    }
  }
  int first = 0, end = 0;
  EXPECT_TRUE(maker.take_changes(first, end));
  EXPECT_GT(maker.height(), first_height);
  // No changes were taken before, so the range has to cover the texture from its first row to its
  // new height. A caller that uploads that range has the whole grown texture.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(end, maker.height());
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const gles::Glyph& a = glyphs[i];
    EXPECT_LE(a.x + a.w, maker.width());
    EXPECT_LE(a.y + a.h, maker.height());
    for (std::size_t j = i + 1; j < glyphs.size(); ++j) {
      const gles::Glyph& b = glyphs[j];
      // Two boxes are apart when one ends at or before the start of the other, across or down.
      // Boxes that share an edge pass.
      const bool apart =
          a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
      // Stops at the first overlap, since 282 glyphs make 39,621 pairs and one fault could
      // otherwise print thousands of messages.
      ASSERT_TRUE(apart) << i << " and " << j << " overlap";
    }
  }
}

TEST(GlyphMaker, DamagedFontsAreRefusedAndFilesForLaterAreReadOnlyWhenNeeded) {
  // An empty file, a file of another kind, and a real font cut after 40 bytes, which begins
  // correctly but lacks its tables. Each must leave a reason and no face behind.
  for (const std::string& bytes : {std::string(), std::string("not a font"),
                                   gles_test::font_file("font_base_regular.ttf").substr(0, 40)}) {
    gles::GlyphMaker maker;
    std::string error;
    EXPECT_FALSE(maker.add_font(false, bytes, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(maker.has_face(false));
  }

  ScratchDir dir;
  gles::GlyphMaker maker;
  std::string error;
  ASSERT_TRUE(maker.add_font(false, gles_test::font_file("font_base_regular.ttf"), error)) << error;
  const std::string later = dir.file("font_ko_regular.ttf");
  // Nothing is at this path yet. add_later notes the path without opening it, so a file that is
  // still missing is no error.
  maker.add_later(false, later);
  gles::FontAtlas atlas;
  atlas.use(maker);
  const gles::FontFace& face = atlas.face(false);
  ASSERT_NE(face.find(U'A'), nullptr);
  EXPECT_TRUE(maker.has_later(false)) << "the base font had it: the Korean file is not read";
  // Not there yet (still on its way): asked again once it is. "멈" is a syllable of the texts.
  EXPECT_EQ(face.find(U'멈'), nullptr);
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the next line looks for the glyph.
  std::ofstream(later, std::ios::binary) << gles_test::font_file("font_ko_regular.ttf");
  EXPECT_NE(face.find(U'멈'), nullptr);
  // The file has been read and is no longer waiting. The earlier miss was not a problem to report,
  // so the list of problems stays empty.
  EXPECT_FALSE(maker.has_later(false));
  EXPECT_EQ(maker.take_problems(), "");

  // A damaged one is refused with its reason, once; the face goes on with what it has.
  const std::string damaged = dir.file("font_ko_bold.ttf");
  std::ofstream(damaged, std::ios::binary)
      << gles_test::font_file("font_ko_bold.ttf").substr(0, 40);
  // The base bold font goes in first, so the Korean file is opened only when a character is
  // missing from it.
  ASSERT_TRUE(maker.add_font(true, gles_test::font_file("font_base_bold.ttf"), error)) << error;
  maker.add_later(true, damaged);
  gles::Glyph glyph;
  // This request opens the damaged file. It is then dropped from the waiting ones, so later
  // requests do not read it and report it again.
  EXPECT_FALSE(maker.make(true, U'멈', glyph));
  EXPECT_FALSE(maker.has_later(true));
  // take_problems hands the text over and clears it, which is why the second call gives an empty
  // string.
  const std::string problems = maker.take_problems();
  EXPECT_NE(problems.find(damaged), std::string::npos) << problems;
  EXPECT_NE(problems.find("damaged"), std::string::npos) << problems;
  EXPECT_EQ(maker.take_problems(), "");
  EXPECT_TRUE(maker.make(true, U'A', glyph));
}

TEST(AtlasDescriptions, DamagedOnesAreRefusedWithAReasonAndLeaveTheAtlasAsItWas) {
  // The starting state that a refusal must leave alone: "star" is placed on page 0, and "lock" is
  // promised by page 1, "shop".
  const char* good =
      R"({"width":64,"height":64,"pictures":{"star":{"rect":[0,0,8,8]}},"later":{"shop":["lock"]}})";
  struct Case {
    const char* text;
    bool page_fault;  // a fault in a later page's description too
  };
  // Most cases break the structure: wrong types, missing fields, a rect or border with too few
  // numbers. The rect at 60 with width 8 ends at 68, outside the 64-pixel page. The later names
  // have rules of their own: "../shop" is refused because a page's name becomes part of a file
  // path, and a picture may be promised by one page only and not also be placed on the first.
  const Case cases[] = {
      {"{", true},
      {"[]", true},
      {R"({"width":64,"height":64})", true},
      {R"({"width":"64","height":64,"pictures":{}})", true},
      {R"({"width":64,"height":0,"pictures":{}})", true},
      {R"({"width":64,"height":64,"pictures":{"panel":{"rect":[0,0,8]}}})", true},
      {R"({"width":64,"height":64,"pictures":{"panel":{"rect":[0,0,8,8],"border":[1,2]}}})", true},
      {R"({"width":64,"height":64,"pictures":{"panel":{"rect":[0,"a",8,8]}}})", true},
      {R"({"width":64,"height":64,"pictures":{"panel":{"rect":[60,0,8,8]}}})", true},
      {R"({"width":64,"height":64,"pictures":{"panel":7}})", true},
      {R"({"width":64,"height":64,"pictures":[1]})", true},
      {R"({"width":64,"height":64,"pictures":{},"later":["shop"]})", false},
      {R"({"width":64,"height":64,"pictures":{},"later":{"shop":"lock"}})", false},
      {R"({"width":64,"height":64,"pictures":{},"later":{"shop":[1]}})", false},
      {R"({"width":64,"height":64,"pictures":{},"later":{"../shop":["lock"]}})", false},
      {R"({"width":64,"height":64,"pictures":{"lock":{"rect":[0,0,8,8]}},"later":{"shop":["lock"]}})",
       false},
      {R"({"width":64,"height":64,"pictures":{},"later":{"a":["lock"],"b":["lock"]}})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    gles::PictureAtlas atlas;
    std::string error;
    // A good description is read first, so each refusal has something to spoil. The new one must
    // be checked in full before it replaces the old.
    ASSERT_TRUE(atlas.parse(good, error)) << error;
    EXPECT_FALSE(atlas.parse(c.text, error));
    EXPECT_FALSE(error.empty());
    EXPECT_NE(atlas.find("star"), nullptr);
    EXPECT_EQ(atlas.waiting_page("lock"), 1);
    // The remaining cases are faulty in their "later" part, which is not tried on a page's own
    // description.
    if (!c.page_fault) continue;
    // The refused parse has left its reason here. Without clearing it, the check after add_page
    // would pass on the old text.
    error.clear();
    EXPECT_FALSE(atlas.add_page(1, c.text, error));
    EXPECT_FALSE(error.empty());
    // A refused description does not use up the page: "lock" is still waiting, and a sound
    // description could still be added.
    EXPECT_EQ(atlas.waiting_page("lock"), 1);
  }
}

TEST(PictureAtlas, FindsPicturesByNameWithTheirBorders) {
  gles::PictureAtlas atlas;
  std::string error;
  // The four borders differ, so a swapped or shifted order would show. A picture without a border
  // is not sliced.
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

// A page's files as the page holds them: only those that arrived.
struct PageFiles {
  // A path missing from files has not arrived yet. A test lets a file arrive by adding its bytes
  // here, while fetched records in order what was asked for.
  std::map<std::string, std::string> files;
  std::vector<std::string> fetched;
  // The reader is set for the whole process and holds this object's address, so the destructor has
  // to take it out again. A copy of the object would not be the one the reader uses.
  PageFiles() {
    gles::set_file_reader([this](const std::string& path, std::string& out) {
      const auto it = files.find(path);
      if (it == files.end()) return false;
      out = it->second;
      return true;
    });
  }
  ~PageFiles() { gles::set_file_reader(nullptr); }
  // Asking for a file only writes down its path. Nothing arrives by itself, so a test controls the
  // order in which the files come.
  gles::PictureAtlas::Fetch fetch() {
    return [this](const std::string& path) { fetched.push_back(path); };
  }
};

// "gone" is promised here but is missing from the shop page below, and "star" is described by
// both. These are the two disagreements that loading the page has to settle.
constexpr const char* kFirstPage =
    R"({"width":64,"height":32,"pictures":{"star":{"rect":[0,0,8,8]}},
        "later":{"shop":["frame","lock","gone"]}})";
constexpr const char* kShopPage = R"({"width":16,"height":8,"pictures":{
    "frame":{"rect":[0,0,8,8],"border":[2,2,2,2]},"lock":{"rect":[8,0,8,8]},
    "star":{"rect":[8,0,8,8]}}})";

// A PNG of that size, as the tool writes them.
std::string png_of(int width, int height) {
  ScratchDir dir;
  // The picture is written to disk and read back, so the result is the bytes of a real PNG file,
  // which a test can serve from memory or cut out of its case.
  testing_support::write_png(dir.file("p.png"), width, height, [](int, int) {
    return engine::Color{1, 1, 1, 1};
  });
  std::ifstream in(dir.file("p.png"), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(PictureAtlas, ALaterPagesPicturesAreKnownAtOnceAndPlacedWhenItsFilesArrive) {
  PageFiles page;
  gles::PictureAtlas atlas;
  std::string error;
  ASSERT_TRUE(atlas.parse(kFirstPage, error)) << error;
  // Page 0 is the first description itself, and the later pages are numbered from 1.
  ASSERT_EQ(atlas.pages().size(), 2u);
  EXPECT_EQ(atlas.pages()[1].name, "shop");
  // find gives null both for a picture still on its way and for an unknown name. waiting_page
  // tells them apart: it gives the page number for the first and -1 for the second. It also gives
  // -1 for a picture already placed, so find has to be asked as well.
  EXPECT_EQ(atlas.find("lock"), nullptr);
  EXPECT_EQ(atlas.waiting_page("lock"), 1);
  EXPECT_EQ(atlas.waiting_page("star"), -1) << "on the first page";
  EXPECT_EQ(atlas.waiting_page("nothing"), -1);

  // Not there: both files asked for once, however often the frame wants them.
  gles::Image image;
  // load_page can be called on each frame. The first call asks for both files, and the second must
  // add nothing to fetched.
  EXPECT_EQ(atlas.load_page(1, "/assets", page.fetch(), image, error), gles::PageLoad::Waiting);
  EXPECT_EQ(atlas.load_page(1, "/assets", page.fetch(), image, error), gles::PageLoad::Waiting);
  EXPECT_EQ(page.fetched, (std::vector<std::string>{"/assets/shop.json", "/assets/shop.png"}));
  // The description alone is not enough, because its pictures could be found before there were
  // pixels to draw. The page is placed when both files are there.
  page.files["/assets/shop.json"] = kShopPage;
  EXPECT_EQ(atlas.load_page(1, "/assets", page.fetch(), image, error), gles::PageLoad::Waiting);
  // The size must match the 16 by 8 that the description gives.
  page.files["/assets/shop.png"] = png_of(16, 8);
  ASSERT_EQ(atlas.load_page(1, "/assets", page.fetch(), image, error), gles::PageLoad::Loaded)
      << error;
  EXPECT_EQ(page.fetched.size(), 2u);
  EXPECT_EQ(image.width, 16);

  const gles::Picture* lock = atlas.find("lock");
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->page, 1);
  EXPECT_EQ(lock->x, 8);
  EXPECT_EQ(atlas.width(1), 16);
  EXPECT_EQ(atlas.height(1), 8);
  EXPECT_TRUE(atlas.find("frame")->sliced());
  EXPECT_EQ(atlas.waiting_page("lock"), -1);
  // The first description decides where a name lives; one the page lacks is forgotten.
  EXPECT_EQ(atlas.find("star")->page, 0);
  EXPECT_EQ(atlas.find("gone"), nullptr);
  EXPECT_EQ(atlas.waiting_page("gone"), -1);
}

// The page's pictures come decoded, each handed over once: one that comes before its description
// is left with the reader until the description is there too.
TEST(PictureAtlas, ALaterPagesPictureFromAnImageReaderIsTakenOnceWithItsDescription) {
  PageFiles page;
  std::map<std::string, gles::Image> decoded;
  int taken = 0;
  // Stands in front of the file reader for pictures. It refers to the local variables decoded and
  // taken, so it must not be called after the test has ended.
  gles::set_image_reader([&](const std::string& path, gles::Image& out, std::string& error) {
    const auto it = decoded.find(path);
    if (it == decoded.end()) {
      // Missing comes with an error text, but load_page has a way to fetch, so it still answers
      // Waiting and not Failed.
      error = "cannot read " + path;
      return gles::ImageLoad::Missing;
    }
    // The picture is moved out and its entry erased, so a second read of the same path would find
    // nothing. Whoever takes it has to be able to use it at once.
    out = std::move(it->second);
    decoded.erase(it);
    ++taken;
    return gles::ImageLoad::Loaded;
  });
  gles::PictureAtlas atlas;
  std::string error;
  ASSERT_TRUE(atlas.parse(kFirstPage, error)) << error;
  gles::Image image;
  EXPECT_EQ(atlas.load_page(1, "/assets", page.fetch(), image, error), gles::PageLoad::Waiting);
  EXPECT_EQ(page.fetched, (std::vector<std::string>{"/assets/shop.json", "/assets/shop.png"}));

  gles::Image straight;
  straight.width = 16;
  straight.height = 8;
  straight.channels = 4;
  straight.pixels.assign(16 * 8 * 4, 0);
  // One pixel with red 255 and alpha 51, not premultiplied. After loading, its red must be 255 *
  // 51 / 255 = 51.
  straight.pixels[0] = 255;
  straight.pixels[3] = 51;
  decoded["/assets/shop.png"] = straight;
  // The picture is ready but the description is not. taken must stay 0, since a picture taken now
  // would be lost by the next call.
  EXPECT_EQ(atlas.load_page(1, "/assets", page.fetch(), image, error), gles::PageLoad::Waiting);
  EXPECT_EQ(taken, 0);
  page.files["/assets/shop.json"] = kShopPage;
  ASSERT_EQ(atlas.load_page(1, "/assets", page.fetch(), image, error), gles::PageLoad::Loaded)
      << error;
  gles::set_image_reader(nullptr);
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(page.fetched.size(), 2u);
  EXPECT_EQ(image.width, 16);
  EXPECT_EQ(image.pixels[0], 51) << "premultiplied";
  EXPECT_NE(atlas.find("lock"), nullptr);
}

// Each case leaves one thing wrong in a fresh directory. The text DIR in a reason stands for that
// directory, whose path is known only when the test runs.
TEST(PictureAtlas, AMissingOrDamagedLaterPageFailsWithAReasonAndItsPicturesAreForgotten) {
  struct Case {
    const char* json;  // nullptr: no file
    int png_width;     // 0: no file; -1: not a PNG
    const char* reason;
  };
  const Case cases[] = {
      {nullptr, 16, "no picture atlas at DIR/shop.json"},
      {kShopPage, 0, "no picture atlas at DIR/shop.png"},
      {R"({"width":16,"height":8,"pictures":{"lock":{"rect":[8,0]}}})", 16,
       "picture atlas DIR/shop.json is damaged: picture \"lock\" has no rect of 4 numbers"},
      {kShopPage, -1, "picture atlas picture: DIR/shop.png"},
      {kShopPage, 32, "picture atlas DIR/shop.png is not the size DIR/shop.json gives"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    ScratchDir dir;
    const std::string d = dir.path().string();
    if (c.json != nullptr) std::ofstream(dir.file("shop.json")) << c.json;
    // A negative width writes bytes that are no PNG, and 0 writes no file. A width of 32 makes a
    // valid picture that disagrees with the 16 in its description.
    if (c.png_width != 0) {
      std::ofstream(dir.file("shop.png"), std::ios::binary)
          << (c.png_width < 0 ? std::string("not a picture") : png_of(c.png_width, 8));
    }
    gles::PictureAtlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.parse(kFirstPage, error)) << error;
    gles::Image image;
    // Read from the disk: nothing to fetch from.
    EXPECT_EQ(atlas.load_page(1, d, nullptr, image, error), gles::PageLoad::Failed);
    std::string reason = c.reason;
    // Replaces each DIR, since the last reason names two files. The loop ends only if the
    // directory's own path does not contain those letters.
    for (std::size_t at; (at = reason.find("DIR")) != std::string::npos;) {
      reason.replace(at, 3, d);
    }
    // Compares just the beginning, so the message may go on with further detail after the expected
    // words.
    EXPECT_EQ(error.substr(0, reason.size()), reason);
    // After a failed load the page's names are no longer waiting. Code that holds back drawing
    // until a picture arrives would otherwise wait without end.
    EXPECT_EQ(atlas.waiting_page("lock"), -1);
    EXPECT_EQ(atlas.find("lock"), nullptr);
    EXPECT_NE(atlas.find("star"), nullptr) << "the first page stays";
  }
}

// --- the atlases the build generated -------------------------------------------------------

std::string read(const std::filesystem::path& p) {
  std::string text;
  // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a function
  // that returns a string.
  EXPECT_TRUE(gles::read_text_file(p.string(), text)) << p;
  return text;
}

// Walks the document and appends its string values to out. Looping over an object gives its
// values, so the keys are not collected, and numbers are skipped.
void strings_of(const nlohmann::json& j, std::string& out) {
  if (j.is_string()) out += j.get<std::string>();
  if (j.is_array() || j.is_object()) {
    for (const auto& v : j) strings_of(v, out);
  }
}

// Something is drawn: the picture is not empty.
bool drawn(const gles::Picture& pic, const gles::Image& image) {
  // Looks at the alpha, the last of four bytes per pixel, and wants one pixel that is more than
  // half opaque. The image must have four channels, and the rect must lie inside it.
  for (int y = static_cast<int>(pic.y); y < static_cast<int>(pic.y + pic.h); ++y) {
    for (int x = static_cast<int>(pic.x); x < static_cast<int>(pic.x + pic.w); ++x) {
      if (image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] > 128) return true;
    }
  }
  return false;
}

TEST(GeneratedAtlases, EveryPictureTheGameNamesIsDrawnInTheAtlasOfItsScreen) {
  gles::PictureAtlas atlas;
  // The first page needs no file here: its layout comes from this call, and its pixels are painted
  // by paint_part below.
  gles::place_painted_pictures(atlas);
  namespace p = numbox::pictures;
  float covered = 0;
  for (const char* name :
       {p::kPanel,     p::kButton,     p::kRoundButton, p::kStar,       p::kStarEmpty,
        p::kGem,       p::kMenuStroke, p::kCross,       p::kPauseIcon,  p::kSkipIcon,
        p::kSoundOn,   p::kSoundOff,   p::kVibrateOn,   p::kVibrateOff, p::kTextLarge,
        p::kTextSmall, p::kMotionFull, p::kMotionStill, p::kDoorIcon,   p::kPlayerIcon,
        p::kWhite}) {
    SCOPED_TRACE(name);
    const gles::Picture* pic = atlas.find(name);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->page, 0);
    // Borders 0 and 2 share the width, 1 and 3 the height. If they added up to more than the
    // picture, there would be no middle left to stretch.
    EXPECT_LE(pic->border[0] + pic->border[2], pic->w);
    EXPECT_LE(pic->border[1] + pic->border[3], pic->h);
    gles::PaintedPart part;
    ASSERT_TRUE(gles::paint_part(name, part));
    // paint_part gives one piece of the page along with its place on it, while find gives
    // coordinates on the whole page. Taking the piece's place away converts them: a picture at x
    // 100 in a piece that starts at 90 is at x 10 of the piece.
    gles::Picture in_part = *pic;
    in_part.x -= static_cast<float>(part.x);
    in_part.y -= static_cast<float>(part.y);
    EXPECT_TRUE(drawn(in_part, part.image));
    covered += pic->w * pic->h;
  }
  // Every screen's texture holds little but its pictures (and the gaps between them).
  EXPECT_GT(covered / static_cast<float>(atlas.width() * atlas.height()), 0.7f)
      << atlas.width() << "x" << atlas.height();

  // The shop's pictures: named and placed once their atlas is read.
  ASSERT_EQ(atlas.pages().size(), 2u);
  EXPECT_EQ(atlas.pages()[1].name, "shop_atlas");
  // open_page names the page that still has to be loaded, and gives -1 once none is left.
  EXPECT_EQ(atlas.open_page(), 1);
  std::vector<std::string> shop = {p::kFrame, p::kLock};
  const nlohmann::json tiles =
      nlohmann::json::parse(read(std::filesystem::path(NUMBOX_DATA_DIR) / "DBtileset.json"));
  // The tile names come from the shipped data, so a tile added there without a picture on the
  // shop's page fails here.
  for (const auto& tile : tiles["tiles"]) shop.push_back(tile["name"].get<std::string>());
  gles::Image later;
  std::string error;
  ASSERT_EQ(atlas.load_page(1, NUMBOX_ASSETS_DIR, nullptr, later, error), gles::PageLoad::Loaded)
      << error;
  EXPECT_EQ(atlas.open_page(), -1);
  for (const std::string& name : shop) {
    SCOPED_TRACE(name);
    const gles::Picture* pic = atlas.find(name);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->page, 1);
    EXPECT_TRUE(drawn(*pic, later));
  }
}

// Bold text draws from the bold files alone: the texts and what the game's code writes in bold
// (numbers and their signs, the move counter's slash, words, file names). Any other mark still
// has a glyph in bold, the regular one.
TEST(GeneratedAtlases, EveryCharacterOfTheShippedTextsHasARegularAndABoldGlyph) {
  gles::GlyphMaker maker;
  std::string error;
  ASSERT_TRUE(gles::add_game_fonts(maker, NUMBOX_ASSETS_DIR, error)) << error;
  gles::FontAtlas atlas;
  atlas.use(maker);
  // maker falls back from bold to the regular font, which would hide a gap in the bold files. This
  // second maker has the two bold files and nothing else, so make fails for a character they lack.
  gles::GlyphMaker bold_files;
  for (const char* name : {"font_base_bold.ttf", "font_ko_bold.ttf"}) {
    ASSERT_TRUE(bold_files.add_font(true, gles_test::font_file(name), error)) << name << error;
  }
  std::string texts = "+-/?";
  for (char c = '0'; c <= '9'; ++c) texts += c;
  for (char c = 'A'; c <= 'Z'; ++c) texts += {c, static_cast<char>(c - 'A' + 'a')};
  for (const auto& entry : std::filesystem::directory_iterator(NUMBOX_DATA_DIR)) {
    if (entry.path().extension() != ".json") continue;
    // The last argument turns exceptions off: a damaged file gives a discarded value, which the
    // next line reports with the file's path.
    const nlohmann::json j = nlohmann::json::parse(read(entry.path()), nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << entry.path();
    strings_of(j, texts);
  }
  // These marks are tested only through the atlas, where the regular glyph may stand in for a
  // missing bold one.
  std::string marks = "…";  // where the game cuts a line short
  for (char32_t c = 32; c < 127; ++c) marks += static_cast<char>(c);
  bool korean = false;
  for (char32_t cp : engine::decode_utf8(texts)) {
    // Control characters such as line breaks can occur in the texts and need no glyph.
    if (cp < 32) continue;
    // U+AC00 to U+D7A3 are the Hangul syllables. The flag makes sure the test has met some, since
    // it would otherwise pass on texts without Korean and say nothing about the Korean fonts.
    korean = korean || (cp >= 0xAC00 && cp <= 0xD7A3);
    gles::Glyph g;
    EXPECT_TRUE(bold_files.make(true, cp, g)) << "bold U+" << std::hex << static_cast<unsigned>(cp);
  }
  EXPECT_TRUE(korean) << "the shipped texts hold Korean";
  // The same fonts as the game loads, this time with the fallback: each character needs a glyph in
  // both weights.
  for (char32_t cp : engine::decode_utf8(texts + marks)) {
    if (cp < 32) continue;
    EXPECT_NE(atlas.face(false).find(cp), nullptr) << "U+" << std::hex << static_cast<unsigned>(cp);
    EXPECT_NE(atlas.face(true).find(cp), nullptr)
        << "bold U+" << std::hex << static_cast<unsigned>(cp);
  }
  // With bold files loaded, bold is a face of its own. Without them both calls return the same
  // face, and the bold checks above would repeat the regular ones.
  EXPECT_NE(&atlas.face(true), &atlas.face(false));
}

}  // namespace

namespace {

// Each side is halved and rounded down, but not below 1. The 3 by 2 picture becomes 1 by 1, and
// its odd third column, the nines, is left out.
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
  // Each channel is the mean of four pixels: red is (200 + 0 + 200 + 0) / 4 = 100, green 50 and
  // alpha 100.
  EXPECT_EQ(half.pixels, (std::vector<unsigned char>{100, 50, 0, 100}));

  gles::Image gray;
  gray.width = 1;
  gray.height = 4;
  gray.channels = 1;
  // One pixel wide, so the averaging goes down the column in pairs: (0 + 255) / 2 = 127.5 is
  // rounded up to 128, and the second pair stays 255.
  gray.pixels = {0, 255, 255, 255};
  const gles::Image g1 = gles::half_size(gray);
  EXPECT_EQ(g1.width, 1);
  EXPECT_EQ(g1.height, 2);
  EXPECT_EQ(g1.pixels, (std::vector<unsigned char>{128, 255}));
  // The first halving takes 1 by 2 to 1 by 1, and the second must leave it so. A side of 0 would
  // be a picture without pixels.
  const gles::Image g2 = gles::half_size(gles::half_size(g1));
  EXPECT_EQ(g2.width, 1);
  EXPECT_EQ(g2.height, 1);
}

}  // namespace

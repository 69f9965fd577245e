// numbox-fontatlas: rasterises the glyphs the game's texts need as signed distance fields (so
// text stays crisp at any window size) into one texture, "font_atlas.png", and writes their
// metrics to "font_atlas.json".
//   numbox-fontatlas --out DIR --regular FONT.ttf [--bold FONT.ttf] [TEXT.json ...]
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/utf8.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

// Glyphs are drawn 48 pixels per line; the field reaches 8 pixels beyond the outline, enough
// for soft edges from a quarter of that size up to many times it.
constexpr float kPixelHeight = 48;
constexpr int kPadding = 8;
// The outline sits at 128 and the value changes by 128 / 8 = 16 levels per pixel: 4 pixels outside
// gives 64, 8 pixels outside gives 0, and the inside climbs until it clamps at 255.
constexpr unsigned char kOnEdge = 128;
constexpr int kAtlasWidth = 2048;
constexpr int kGap = 1;

// Typographic marks the texts may use beside ASCII.
constexpr const char* kExtras = "…·×–—‘’“”★☆♪←→↑↓";

// Binary mode keeps font bytes unchanged on platforms that translate line ends.
bool read_file(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

// Control characters such as line breaks need no glyph, and U+FFFD is the replacement character
// for bytes that did not decode. The set drops repeats and keeps the code points ascending.
void add_text(const std::string& text, std::set<char32_t>& out) {
  for (char32_t cp : engine::decode_utf8(text)) {
    if (cp >= 32 && cp != 0xFFFD) out.insert(cp);
  }
}

// Iterating an object visits its values, so keys add no characters; numbers, booleans and nulls
// are passed over.
void collect_strings(const nlohmann::json& j, std::set<char32_t>& out) {
  if (j.is_string()) {
    add_text(j.get<std::string>(), out);
  } else if (j.is_array() || j.is_object()) {
    for (const auto& v : j) collect_strings(v, out);
  }
}

// One glyph of one face. A glyph without an outline keeps w = h = 0 but still carries its advance;
// x and y stay 0 until the packing places it.
struct Bitmap {
  char32_t cp = 0;
  int w = 0, h = 0, xoff = 0, yoff = 0;
  float advance = 0;
  std::vector<unsigned char> pixels;
  int x = 0, y = 0;
  int face = 0;
};

// stb_truetype keeps a pointer into `data` and copies nothing, so the string must stay alive and
// unmoved for as long as `info` is used.
struct Face {
  std::string data;
  stbtt_fontinfo info{};
  float scale = 0, ascent = 0, descent = 0;
};

bool open_face(const std::string& path, Face& face) {
  if (!read_file(path, face.data)) {
    std::cerr << "numbox-fontatlas: cannot read " << path << "\n";
    return false;
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(face.data.data());
  if (!stbtt_InitFont(&face.info, bytes, stbtt_GetFontOffsetForIndex(bytes, 0))) {
    std::cerr << "numbox-fontatlas: " << path << " is not a font\n";
    return false;
  }
  // The scale makes ascent minus descent 48 pixels. With 800 and -200 font units it is 48 / 1000 =
  // 0.048, giving an ascent of 38.4 and a descent of -9.6, negative because it lies below the
  // baseline.
  face.scale = stbtt_ScaleForPixelHeight(&face.info, kPixelHeight);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&face.info, &ascent, &descent, &gap);
  face.ascent = static_cast<float>(ascent) * face.scale;
  face.descent = static_cast<float>(descent) * face.scale;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out_dir, regular_path, bold_path;
  std::vector<std::string> texts;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // The i + 1 < argc test keeps ++i inside argv; a flag that comes last falls through to the
    // text paths.
    if (a == "--out" && i + 1 < argc)
      out_dir = argv[++i];
    else if (a == "--regular" && i + 1 < argc)
      regular_path = argv[++i];
    else if (a == "--bold" && i + 1 < argc)
      bold_path = argv[++i];
    else
      texts.push_back(a);
  }
  if (out_dir.empty() || regular_path.empty()) {
    std::cerr << "usage: numbox-fontatlas --out DIR --regular FONT.ttf [--bold FONT.ttf] "
                 "[TEXT.json ...]\n";
    return 2;
  }

  std::set<char32_t> wanted;
  // Printable ASCII is in whatever the texts hold, so the tool also works without any TEXT.json;
  // 127 is a control character and stays out.
  for (char32_t c = 32; c < 127; ++c) wanted.insert(c);
  add_text(kExtras, wanted);
  for (const std::string& path : texts) {
    std::string text;
    if (!read_file(path, text)) {
      std::cerr << "numbox-fontatlas: cannot read " << path << "; its texts are left out\n";
      continue;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
    // looks for.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    // A damaged file still gives its characters: every one of its code points is kept.
    if (j.is_discarded()) {
      std::cerr << "numbox-fontatlas: " << path << " is not JSON; taking all its characters\n";
      add_text(text, wanted);
    } else {
      collect_strings(j, wanted);
    }
  }

  // Sized once, before any font is opened: growing the vector later could move the bytes that each
  // `info` points into.
  std::vector<Face> faces(bold_path.empty() ? 1 : 2);
  if (!open_face(regular_path, faces[0])) return 1;
  if (faces.size() > 1 && !open_face(bold_path, faces[1])) return 1;

  std::vector<Bitmap> glyphs;
  int missing = 0;
  for (std::size_t f = 0; f < faces.size(); ++f) {
    Face& face = faces[f];
    for (char32_t cp : wanted) {
      const int index = stbtt_FindGlyphIndex(&face.info, static_cast<int>(cp));
      // Index 0 is the font's own "no such glyph". Gaps are counted for the regular face alone, so
      // a character that both faces lack counts once.
      if (index == 0) {
        if (f == 0) ++missing;
        continue;
      }
      Bitmap b;
      b.cp = cp;
      b.face = static_cast<int>(f);
      int advance = 0, bearing = 0;
      stbtt_GetGlyphHMetrics(&face.info, index, &advance, &bearing);
      b.advance = static_cast<float>(advance) * face.scale;
      // The returned size includes the padding on all four sides, and xoff and yoff lead from the
      // glyph's origin to the padded corner.
      unsigned char* sdf =
          stbtt_GetGlyphSDF(&face.info, face.scale, index, kPadding, kOnEdge,
                            static_cast<float>(kOnEdge) / kPadding, &b.w, &b.h, &b.xoff, &b.yoff);
      if (sdf != nullptr) {
        b.pixels.assign(sdf, sdf + b.w * b.h);
        stbtt_FreeSDF(sdf, nullptr);
      } else {
        // No outline, as for a space: the entry stays for its advance, and the zero size keeps it
        // out of the packing.
        b.w = b.h = 0;
      }
      glyphs.push_back(std::move(b));
    }
  }

  // Shelves of glyphs sorted by height.
  std::vector<Bitmap*> order;
  // Only pointers are sorted, so `glyphs` keeps its order by face and code point for the JSON. It
  // must not grow from here on, or the pointers would dangle.
  for (Bitmap& b : glyphs) order.push_back(&b);
  std::stable_sort(order.begin(), order.end(),
                   [](const Bitmap* a, const Bitmap* b) { return a->h > b->h; });
  int x = kGap, y = kGap, shelf = 0;
  for (Bitmap* b : order) {
    if (b->w == 0) continue;
    // A glyph 60 wide at x = 1990 would need 1990 + 60 + 1 = 2051 columns, more than 2048, so it
    // opens a new shelf below the tallest glyph of this one.
    if (x + b->w + kGap > kAtlasWidth) {
      x = kGap;
      y += shelf + kGap;
      shelf = 0;
    }
    b->x = x;
    b->y = y;
    x += b->w + kGap;
    shelf = std::max(shelf, b->h);
  }
  // Rounded up to a multiple of 4: y = 1 and a shelf of 60 need 62 rows and get 64.
  const int height = (y + shelf + kGap + 3) / 4 * 4;
  std::vector<unsigned char> atlas(static_cast<std::size_t>(kAtlasWidth) * height, 0);
  for (const Bitmap& b : glyphs) {
    for (int row = 0; row < b.h; ++row) {
      std::copy_n(b.pixels.begin() + row * b.w, b.w,
                  atlas.begin() + (b.y + row) * kAtlasWidth + b.x);
    }
  }

  nlohmann::json j;
  j["width"] = kAtlasWidth;
  j["height"] = height;
  j["pixel_height"] = kPixelHeight;
  j["padding"] = kPadding;
  const char* names[2] = {"regular", "bold"};
  for (std::size_t f = 0; f < faces.size(); ++f) {
    nlohmann::json face;
    face["ascent"] = faces[f].ascent;
    face["descent"] = faces[f].descent;
    nlohmann::json list = nlohmann::json::array();
    for (const Bitmap& b : glyphs) {
      if (b.face != static_cast<int>(f)) continue;
      // A glyph is a bare array, so the order of these eight values is the format itself; a change
      // here must be matched wherever the file is read.
      list.push_back(
          {static_cast<std::uint32_t>(b.cp), b.x, b.y, b.w, b.h, b.xoff, b.yoff, b.advance});
    }
    face["glyphs"] = list;
    j["faces"][names[f]] = face;
  }

  const std::string png = out_dir + "/font_atlas.png";
  if (!stbi_write_png(png.c_str(), kAtlasWidth, height, 1, atlas.data(), kAtlasWidth)) {
    std::cerr << "numbox-fontatlas: cannot write " << png << "\n";
    return 1;
  }
  const std::string json_path = out_dir + "/font_atlas.json";
  std::ofstream out(json_path);
  out << j.dump();
  // Tested after the write, so this also catches a file that never opened.
  if (!out) {
    std::cerr << "numbox-fontatlas: cannot write " << json_path << "\n";
    return 1;
  }
  std::cout << "numbox-fontatlas: " << wanted.size() << " characters, " << glyphs.size()
            << " glyphs in " << kAtlasWidth << "x" << height;
  if (missing > 0) std::cout << ", " << missing << " not in the font";
  std::cout << "\n";
  return 0;
}

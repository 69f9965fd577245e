// The glyph maker's time per glyph: the distance fields it draws at run time for the game's texts,
// beside the font library's own field (every pixel against every edge) for the same glyphs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "backends/gles/glyph_maker.h"
#include "tests/gles/font_files.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace {

// Every glyph a face has, as the fonts are cut to the game's texts.
std::vector<char32_t> code_points(const std::string& bytes) {
  // The font info keeps a pointer into the bytes, so the string must outlive it.
  stbtt_fontinfo info;
  stbtt_InitFont(&info, reinterpret_cast<const unsigned char*>(bytes.data()), 0);
  std::vector<char32_t> out;
  // Starts past the control characters and the space. Glyph index 0 means the face lacks the
  // character.
  for (char32_t c = 33; c < 0xFFFF; ++c) {
    if (stbtt_FindGlyphIndex(&info, static_cast<int>(c)) != 0) out.push_back(c);
  }
  return out;
}

// The benchmarks' argument indexes this array, so a change in its length needs both DenseRange
// calls changed.
const char* const kFonts[] = {"font_base_regular.ttf", "font_base_bold.ttf", "font_ko_regular.ttf",
                              "font_ko_bold.ttf"};

void BM_GlyphMaker(benchmark::State& state) {
  const std::string bytes = gles_test::font_file(kFonts[state.range(0)]);
  const std::vector<char32_t> cps = code_points(bytes);
  for (auto _ : state) {
    // A new maker each round starts with no font, so the time includes adding the font as well as
    // making the glyphs.
    gles::GlyphMaker maker;
    std::string error;
    maker.add_font(false, bytes, error);
    for (char32_t c : cps) {
      gles::Glyph g;
      maker.make(false, c, g);
    }
    benchmark::DoNotOptimize(maker.pixels().data());
  }
  state.SetLabel(kFonts[state.range(0)]);
  // The inverted rate gives seconds per glyph: 100 glyphs over 10 iterations in 2 s is 500 a
  // second, shown as 0.002 s.
  state.counters["per_glyph"] = benchmark::Counter(
      static_cast<double>(cps.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GlyphMaker)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_FontLibraryField(benchmark::State& state) {
  const std::string bytes = gles_test::font_file(kFonts[state.range(0)]);
  const std::vector<char32_t> cps = code_points(bytes);
  // Set up once outside the timed loop, so here the time is that of the fields alone.
  stbtt_fontinfo info;
  stbtt_InitFont(&info, reinterpret_cast<const unsigned char*>(bytes.data()), 0);
  // Takes the maker's pixel height, padding and edge value, so both benchmarks draw fields of like
  // size.
  const float scale = stbtt_ScaleForPixelHeight(&info, gles::GlyphMaker::kPixelHeight);
  for (auto _ : state) {
    for (char32_t c : cps) {
      int w = 0, h = 0, x = 0, y = 0;
      // The distance scale drops the value from kOnEdge on the outline to 0 at kPadding pixels
      // outside it. The library allocates each field, so it is freed within the loop.
      unsigned char* field = stbtt_GetCodepointSDF(
          &info, scale, static_cast<int>(c), gles::GlyphMaker::kPadding, gles::GlyphMaker::kOnEdge,
          static_cast<float>(gles::GlyphMaker::kOnEdge) / gles::GlyphMaker::kPadding, &w, &h, &x,
          &y);
      benchmark::DoNotOptimize(field);
      stbtt_FreeSDF(field, nullptr);
    }
  }
  state.SetLabel(kFonts[state.range(0)]);
  state.counters["per_glyph"] = benchmark::Counter(
      static_cast<double>(cps.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FontLibraryField)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

// numbox-uiatlas: draws the game's UI pictures into "ui_atlas.png" and writes where each one
// lies (and which borders stay fixed when it stretches) to "ui_atlas.json".
//   numbox-uiatlas --out DIR
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "pictures.h"

namespace {
// zlib's best packing instead of the writer's own: the page downloads this picture.
unsigned char* deflate_hard(unsigned char* data, int length, int* out_length, int) {
  uLongf size = compressBound(static_cast<uLong>(length));
  auto* out = static_cast<unsigned char*>(std::malloc(size));
  if (out == nullptr || compress2(out, &size, data, static_cast<uLong>(length), 9) != Z_OK) {
    std::free(out);
    return nullptr;
  }
  *out_length = static_cast<int>(size);
  return out;
}
}  // namespace

#define STBIW_ZLIB_COMPRESS deflate_hard
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {
constexpr int kAtlasWidth = 1024;
constexpr int kGap =
    8;  // transparent space: filtering (down to 1/8 size) never reaches a neighbour
}  // namespace

int main(int argc, char** argv) {
  std::string out_dir;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--out" && i + 1 < argc) out_dir = argv[++i];
  }
  if (out_dir.empty()) {
    std::cerr << "usage: numbox-uiatlas --out DIR\n";
    return 2;
  }
  const std::vector<uiatlas::Drawing> drawings = uiatlas::all_pictures();
  struct Place {
    int x, y;
  };
  std::vector<Place> places;
  int x = kGap, y = kGap, shelf = 0;
  for (const auto& d : drawings) {
    if (x + d.width + kGap > kAtlasWidth) {
      x = kGap;
      y += shelf + kGap;
      shelf = 0;
    }
    places.push_back({x, y});
    x += d.width + kGap;
    shelf = std::max(shelf, d.height);
  }
  const int height = y + shelf + kGap;
  std::vector<unsigned char> atlas(static_cast<std::size_t>(kAtlasWidth) * height * 4, 0);
  nlohmann::json pictures = nlohmann::json::object();
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    const auto& d = drawings[i];
    const std::vector<unsigned char> pixels = uiatlas::render(d);
    for (int row = 0; row < d.height; ++row) {
      std::copy_n(
          pixels.begin() + static_cast<std::ptrdiff_t>(row) * d.width * 4, d.width * 4,
          atlas.begin() +
              (static_cast<std::ptrdiff_t>(places[i].y + row) * kAtlasWidth + places[i].x) * 4);
    }
    nlohmann::json entry;
    entry["rect"] = {places[i].x, places[i].y, d.width, d.height};
    if (d.border[0] || d.border[1] || d.border[2] || d.border[3]) {
      entry["border"] = {d.border[0], d.border[1], d.border[2], d.border[3]};
    }
    pictures[d.name] = entry;
  }
  nlohmann::json j;
  j["width"] = kAtlasWidth;
  j["height"] = height;
  j["pictures"] = pictures;

  const std::string png = out_dir + "/ui_atlas.png";
  // Each row against the one above: the smallest file for these pictures.
  stbi_write_force_png_filter = 2;
  if (!stbi_write_png(png.c_str(), kAtlasWidth, height, 4, atlas.data(), kAtlasWidth * 4)) {
    std::cerr << "numbox-uiatlas: cannot write " << png << "\n";
    return 1;
  }
  std::ofstream out(out_dir + "/ui_atlas.json");
  out << j.dump(1);
  if (!out) {
    std::cerr << "numbox-uiatlas: cannot write " << out_dir << "/ui_atlas.json\n";
    return 1;
  }
  std::cout << "numbox-uiatlas: " << drawings.size() << " pictures in " << kAtlasWidth << "x"
            << height << "\n";
  return 0;
}

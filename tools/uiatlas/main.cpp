// numbox-uiatlas: draws the game's UI pictures into atlases and writes where each one lies (and
// which borders stay fixed when it stretches): "ui_atlas.png/.json", the pictures every screen
// uses, and "shop_atlas.png/.json", the shop's, which only the shop's screen loads. The first
// description lists the names each later atlas holds, so the game knows them before it loads it.
//   numbox-uiatlas --out DIR
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "json/json_write.h"
#include "pictures.h"

namespace {
// zlib's best packing instead of the writer's own: the page downloads these pictures.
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

constexpr int kMaxWidth = 1024;
// Transparent space: filtering (down to 1/8 size) never reaches a neighbour.
constexpr int kGap = 8;

struct Place {
  int x = 0, y = 0;
};

struct Layout {
  int width = 0, height = 0;
  std::vector<Place> places;  // in the order of the drawings
};

// Shelves of pictures, tallest first, `width` wide.
Layout shelves(const std::vector<uiatlas::Drawing>& drawings, int width) {
  std::vector<std::size_t> order(drawings.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return drawings[a].height > drawings[b].height;
  });
  Layout layout;
  layout.width = width;
  layout.places.resize(drawings.size());
  int x = kGap, y = kGap, shelf = 0;
  for (std::size_t i : order) {
    const auto& d = drawings[i];
    if (x + d.width + kGap > width) {
      x = kGap;
      y += shelf + kGap;
      shelf = 0;
    }
    layout.places[i] = {x, y};
    x += d.width + kGap;
    shelf = std::max(shelf, d.height);
  }
  layout.height = y + shelf + kGap;
  return layout;
}

// The width whose shelves leave the least empty space: the texture the GPU holds is no bigger
// than its pictures need. Sizes stay multiples of the gap, so every smaller copy halves exactly.
Layout tightest(const std::vector<uiatlas::Drawing>& drawings) {
  int widest = 0;
  for (const auto& d : drawings) widest = std::max(widest, d.width);
  Layout best;
  for (int width = widest + 2 * kGap; width <= kMaxWidth; width += kGap) {
    Layout l = shelves(drawings, width);
    const long area = static_cast<long>(l.width) * l.height;
    const long best_area = static_cast<long>(best.width) * best.height;
    if (best.width == 0 || area < best_area ||
        (area == best_area && std::abs(l.width - l.height) < std::abs(best.width - best.height))) {
      best = std::move(l);
    }
  }
  return best;
}

namespace json = numbox::json;

json::Value four(int a, int b, int c, int d, json::Allocator& alloc) {
  json::Value list(rapidjson::kArrayType);
  list.PushBack(a, alloc).PushBack(b, alloc).PushBack(c, alloc).PushBack(d, alloc);
  return list;
}

json::Value place_of(const uiatlas::Drawing& d, Place at, json::Allocator& a) {
  json::Value entry(rapidjson::kObjectType);
  entry.AddMember("rect", four(at.x, at.y, d.width, d.height, a), a);
  if (d.border[0] || d.border[1] || d.border[2] || d.border[3]) {
    entry.AddMember("border", four(d.border[0], d.border[1], d.border[2], d.border[3], a), a);
  }
  return entry;
}

// Writes DIR/NAME.png and DIR/NAME.json; `later_names` are the pictures of the shop atlas the
// page fetches later, listed in this description.
bool write_atlas(const std::string& dir, const std::string& name,
                 const std::vector<uiatlas::Drawing>& drawings,
                 const std::vector<std::string>& later_names = {}) {
  const Layout layout = tightest(drawings);
  std::vector<unsigned char> atlas(static_cast<std::size_t>(layout.width) * layout.height * 4, 0);
  json::Document j(rapidjson::kObjectType);
  json::Allocator& a = j.GetAllocator();
  json::Value pictures(rapidjson::kObjectType);
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    const auto& d = drawings[i];
    const Place at = layout.places[i];
    const std::vector<unsigned char> pixels = uiatlas::render(d);
    for (int row = 0; row < d.height; ++row) {
      std::copy_n(
          pixels.begin() + static_cast<std::ptrdiff_t>(row) * d.width * 4, d.width * 4,
          atlas.begin() + (static_cast<std::ptrdiff_t>(at.y + row) * layout.width + at.x) * 4);
    }
    json::set(pictures, d.name, place_of(d, at, a), a);
  }
  j.AddMember("width", layout.width, a);
  j.AddMember("height", layout.height, a);
  j.AddMember("pictures", pictures, a);
  if (!later_names.empty()) {
    json::Value later(rapidjson::kObjectType);
    later.AddMember("shop_atlas", json::text_list(later_names, a), a);
    j.AddMember("later", later, a);
  }

  const std::string png = dir + "/" + name + ".png";
  // Each row against the one above: the smallest file for these pictures.
  stbi_write_force_png_filter = 2;
  if (!stbi_write_png(png.c_str(), layout.width, layout.height, 4, atlas.data(),
                      layout.width * 4)) {
    std::cerr << "numbox-uiatlas: cannot write " << png << "\n";
    return false;
  }
  const std::string json = dir + "/" + name + ".json";
  std::ofstream out(json);
  out << json::write_json(j);
  if (!out) {
    std::cerr << "numbox-uiatlas: cannot write " << json << "\n";
    return false;
  }
  std::cout << "numbox-uiatlas: " << drawings.size() << " pictures in " << name << ", "
            << layout.width << "x" << layout.height << "\n";
  return true;
}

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
  const std::vector<uiatlas::Drawing> shop = uiatlas::shop_pictures();
  std::vector<std::string> shop_names;
  for (const auto& d : shop) shop_names.push_back(d.name);
  if (!write_atlas(out_dir, "ui_atlas", uiatlas::basic_pictures(), shop_names)) return 1;
  if (!write_atlas(out_dir, "shop_atlas", shop)) return 1;
  return 0;
}

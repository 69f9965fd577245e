// numbox-uiatlas: draws the shop's pictures into "shop_atlas.png" and writes where each one lies
// (and which borders stay fixed when it stretches) in "shop_atlas.json"; only the shop's screen
// loads them. The pictures every screen draws the game paints itself with the same painter.
//   numbox-uiatlas --out DIR
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "json/json_write.h"
#include "paint/atlas_layout.h"
#include "tools/uiatlas/shop_pictures.h"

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

namespace json = numbox::json;

json::Value four(int a, int b, int c, int d, json::Allocator& alloc) {
  json::Value list(rapidjson::kArrayType);
  list.PushBack(a, alloc).PushBack(b, alloc).PushBack(c, alloc).PushBack(d, alloc);
  return list;
}

json::Value place_of(const paint::Drawing& d, paint::Place at, json::Allocator& a) {
  json::Value entry(rapidjson::kObjectType);
  entry.AddMember("rect", four(at.x, at.y, d.width, d.height, a), a);
  if (d.border[0] || d.border[1] || d.border[2] || d.border[3]) {
    entry.AddMember("border", four(d.border[0], d.border[1], d.border[2], d.border[3], a), a);
  }
  return entry;
}

// Writes DIR/NAME.png and DIR/NAME.json.
bool write_atlas(const std::string& dir, const std::string& name,
                 const std::vector<paint::Drawing>& drawings) {
  const paint::AtlasLayout layout = paint::lay_out(drawings);
  const std::vector<unsigned char> atlas = paint::paint_atlas(drawings, layout);
  json::Document j(rapidjson::kObjectType);
  json::Allocator& a = j.GetAllocator();
  json::Value pictures(rapidjson::kObjectType);
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    json::set(pictures, drawings[i].name, place_of(drawings[i], layout.places[i], a), a);
  }
  j.AddMember("width", layout.width, a);
  j.AddMember("height", layout.height, a);
  j.AddMember("pictures", pictures, a);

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
  return write_atlas(out_dir, "shop_atlas", uiatlas::shop_pictures()) ? 0 : 1;
}

// numbox-tileset: draws the skin texture of every entry of the tile-skin catalogue past the
// plain one, "Textures/tx_tileset<id>.png" (2 x 2 cells), from the skin its "name" names.
//   numbox-tileset --tiles data/DBtileset.json --out DIR
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "json/json_text.h"
#include "skins.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

// Adapter for paint::Drawing, which carries its context as an untyped pointer. The cast holds
// because main stores a tileset::Skin there.
paint::Rgba texture_of(paint::P p, const void* skin) {
  return tileset::paint_texture(*static_cast<const tileset::Skin*>(skin), p);
}

}  // namespace

int main(int argc, char** argv) {
  std::string tiles_file, out_dir;
  // The bound keeps argv[++i] inside the arguments: an option given last without a value is passed
  // over, and the usage text follows if its setting is still empty.
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--tiles") tiles_file = argv[++i];
    if (a == "--out") out_dir = argv[++i];
  }
  if (tiles_file.empty() || out_dir.empty()) {
    std::cerr << "usage: numbox-tileset --tiles DBtileset.json --out DIR\n";
    return 2;
  }
  std::ifstream in(tiles_file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const numbox::json::JsonText read = numbox::json::parse_json_text(text);
  const numbox::json::Value* tiles = numbox::json::member(read.document, "tiles");
  // tiles points into read.document, so read has to stay alive through the loop below.
  if (tiles == nullptr || !tiles->IsArray()) {
    std::cerr << "numbox-tileset: " << tiles_file << " has no \"tiles\" array\n";
    return 1;
  }
  const std::filesystem::path folder = std::filesystem::path(out_dir) / "Textures";
  std::filesystem::create_directories(folder);
  const int size = 2 * tileset::kCell;
  // Starts at 1 because entry 0 is the plain tile, which gets no texture here. The array position
  // is the id in the file name, so reordering the catalogue renames textures.
  for (rapidjson::SizeType id = 1; id < tiles->Size(); ++id) {
    const numbox::json::Value* label = numbox::json::member((*tiles)[id], "name");
    const std::string name(label != nullptr ? numbox::json::text_of(*label) : "");
    const tileset::Skin* skin = tileset::find_skin(name);
    // The run ends at the first unknown skin; textures already written stay in the folder.
    if (skin == nullptr) {
      std::cerr << "numbox-tileset: tile " << id << ": no skin is drawn for \"" << name << "\"\n";
      return 1;
    }
    const paint::Drawing drawing{skin->name, size, size, {0, 0, 0, 0}, texture_of, skin};
    const std::vector<unsigned char> pixels = paint::render(drawing);
    const std::string png = (folder / ("tx_tileset" + std::to_string(id) + ".png")).string();
    // 4 bytes a pixel, so a row is size * 4 bytes long. A result of 0 means failure.
    if (!stbi_write_png(png.c_str(), size, size, 4, pixels.data(), size * 4)) {
      std::cerr << "numbox-tileset: cannot write " << png << "\n";
      return 1;
    }
  }
  return 0;
}

#include "backends/web/packed_textures.h"

#include <cstdio>

namespace web {

bool PackedTextures::exists(const std::string& path) const {
  // Names come from the game's own skin ids; one that climbs out of the folder is refused.
  if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) return false;
  std::FILE* f = std::fopen(("/assets/" + path + ".png").c_str(), "rb");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

}  // namespace web

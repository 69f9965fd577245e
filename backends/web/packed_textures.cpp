#include "backends/web/packed_textures.h"

namespace web {

bool PackedTextures::exists(const std::string& path) const {
  // Names come from the game's own skin ids; one that climbs out of the folder is refused.
  if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) return false;
  return assets_.has("/assets/" + path + ".png");
}

}  // namespace web

#include "backends/web/packed_textures.h"

namespace web {

bool PackedTextures::exists(const std::string& path) const {
  // Names come from the game's own skin ids; one that climbs out of the folder is refused.
  if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) return false;
  const std::string file = "/assets/" + path + ".png";
  if (assets_.has(file)) return true;
  if (fetch_ && asked_.insert(file).second) fetch_(file);
  return false;
}

}  // namespace web

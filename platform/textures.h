#pragma once
// Which texture resources the build ships ("Textures/tx_tileset2"), so the game can choose none
// for a name that has no picture rather than ask the renderer for what is not there. A host that
// fetches its files (the page) may answer false at first and true once the file has come.
#include <string>

namespace platform {

class TextureResources {
 public:
  virtual ~TextureResources() = default;
  virtual bool exists(const std::string& path) const = 0;
};

}  // namespace platform

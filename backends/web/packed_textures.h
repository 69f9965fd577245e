#pragma once
// Texture resources of the page: the PNG files packed into its file system under /assets, as
// the renderer loads them ("Textures/tx_tileset2" is /assets/Textures/tx_tileset2.png).
#include <string>

#include "platform/textures.h"

namespace web {

class PackedTextures : public platform::TextureResources {
 public:
  bool exists(const std::string& path) const override;
};

}  // namespace web

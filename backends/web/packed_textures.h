#pragma once
// Texture resources of the page: the PNG files among its fetched assets, as the renderer loads
// them ("Textures/tx_tileset2" is /assets/Textures/tx_tileset2.png).
#include <string>

#include "backends/web/asset_files.h"
#include "platform/textures.h"

namespace web {

class PackedTextures : public platform::TextureResources {
 public:
  explicit PackedTextures(const AssetFiles& assets) : assets_(assets) {}
  bool exists(const std::string& path) const override;

 private:
  const AssetFiles& assets_;
};

}  // namespace web

#pragma once
// Texture resources of the page: the PNG files among its fetched assets, as the renderer loads
// them ("Textures/tx_tileset2" is /assets/Textures/tx_tileset2.png). The skins' textures are
// not worth the first visit's bytes: the first question about one fetches it.
#include <set>
#include <string>

#include "backends/web/asset_files.h"
#include "base/callback.h"
#include "platform/textures.h"

namespace web {

class PackedTextures : public platform::TextureResources {
 public:
  using Fetch = engine::Callback<void(const std::string& file)>;
  PackedTextures(const AssetFiles& assets, Fetch fetch)
      : assets_(assets), fetch_(std::move(fetch)) {}
  bool exists(const std::string& path) const override;

 private:
  const AssetFiles& assets_;
  Fetch fetch_;
  mutable std::set<std::string> asked_;
};

}  // namespace web

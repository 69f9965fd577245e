#pragma once
// Texture resources as PNG files of the generated assets folder: "Textures/tx_tileset2" is
// DIR/Textures/tx_tileset2.png, as the renderer loads it. Names that climb out are refused.
#include <filesystem>
#include <string>

#include "platform/textures.h"

namespace headless {

class FolderTextures : public platform::TextureResources {
 public:
  explicit FolderTextures(std::filesystem::path directory) : directory_(std::move(directory)) {}
  bool exists(const std::string& path) const override;

 private:
  std::filesystem::path directory_;
};

}  // namespace headless

#pragma once
// Texture resources as PNG files of the generated assets folder: "Textures/tx_tileset2" is
// DIR/Textures/tx_tileset2.png, as the renderer loads it. Names that climb out are refused. With
// a log, a texture asked for that is not there (or is a folder) is said once.
#include <filesystem>
#include <set>
#include <string>

#include "platform/textures.h"

namespace platform {
class Log;
}

namespace headless {

class FolderTextures : public platform::TextureResources {
 public:
  explicit FolderTextures(std::filesystem::path directory, platform::Log* log = nullptr)
      : directory_(std::move(directory)), log_(log) {}
  bool exists(const std::string& path) const override;

 private:
  std::filesystem::path directory_;
  platform::Log* log_;
  mutable std::set<std::string> said_;
};

}  // namespace headless

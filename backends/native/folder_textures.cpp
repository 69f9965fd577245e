/*
 * Answers whether a texture name has a PNG in the folder, refusing unsuitable names before the
 * disk is asked; the only state kept between calls is which misses were logged.
 */
#include "backends/native/folder_textures.h"

#include <system_error>

#include "platform/log.h"

namespace headless {

bool FolderTextures::exists(const std::string& path) const {
  if (directory_.empty() || path.empty()) return false;
  const std::filesystem::path relative(path);
  if (relative.is_absolute()) return false;
  for (const auto& part : relative) {
    if (part == "..") return false;
  }
  const std::filesystem::path file = directory_ / (path + ".png");
  std::error_code ignored;
  if (std::filesystem::is_regular_file(file, ignored)) return true;
  // insert reports true for a new name only, so a texture missing in every frame logs one line.
  if (log_ != nullptr && said_.insert(path).second) {
    const bool folder = std::filesystem::is_directory(file, ignored);
    log_->warning("Textures: \"" + path + "\" " +
                  (folder ? "is a folder (" + file.string() + "), not a picture"
                          : "is missing (no file " + file.string() + ")") +
                  "; drawn in its colours");
  }
  return false;
}

}  // namespace headless

/*
 * Answers whether a texture exists by looking for a regular file, with .png appended to the name,
 * under the assets folder; a file system error counts as not existing.
 */
#include "backends/native/folder_textures.h"

#include <system_error>

namespace headless {

bool FolderTextures::exists(const std::string& path) const {
  if (directory_.empty() || path.empty()) return false;
  const std::filesystem::path relative(path);
  if (relative.is_absolute()) return false;
  for (const auto& part : relative) {
    if (part == "..") return false;
  }
  std::error_code ignored;
  return std::filesystem::is_regular_file(directory_ / (path + ".png"), ignored);
}

}  // namespace headless

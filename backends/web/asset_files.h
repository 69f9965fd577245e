#pragma once
// The page's asset files in memory, by the path the renderer asks for
// ("/assets/font_base_bold.ttf"): the page has no file system. The ones page.js fetched before the
// game started come in at once; later ones (the Korean faces, the PNG files, which come decoded)
// are added as they arrive.
#include <map>
#include <string>

#include "backends/web/fetch_files.h"

namespace web {

class AssetFiles {
 public:
  // Takes over the files page.js fetched ahead of the game (its copies are dropped).
  void take_prefetched();
  void add(const std::string& path, std::string bytes) { files_[path] = std::move(bytes); }
  void add_picture(const std::string& path, DecodedPicture picture) {
    pictures_[path] = std::move(picture);
  }
  bool has(const std::string& path) const {
    return files_.count(path) != 0 || pictures_.count(path) != 0;
  }
  bool read(const std::string& path, std::string& out) const;
  // The picture at `path`, handed over once: its texture keeps it from then on, and the page no
  // copy. false when none came.
  bool take_picture(const std::string& path, DecodedPicture& out);

 private:
  std::map<std::string, std::string> files_;
  std::map<std::string, DecodedPicture> pictures_;
};

}  // namespace web

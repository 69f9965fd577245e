#pragma once
// The page's asset files in memory, by the path the renderer asks for ("/assets/font_base_bold.ttf"):
// the page has no file system. The ones page.js fetched before the game started come in at once;
// later ones (the Korean faces) are added as they arrive.
#include <map>
#include <string>

namespace web {

class AssetFiles {
 public:
  // Takes over the files page.js fetched ahead of the game (its copies are dropped).
  void take_prefetched();
  void add(const std::string& path, std::string bytes) { files_[path] = std::move(bytes); }
  bool has(const std::string& path) const { return files_.count(path) != 0; }
  bool read(const std::string& path, std::string& out) const;

 private:
  std::map<std::string, std::string> files_;
};

}  // namespace web

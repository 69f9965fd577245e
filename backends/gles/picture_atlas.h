#pragma once
// The UI picture atlas: named rectangles of RGBA textures, as the picture atlas tool describes
// them ("shop_atlas.json" beside "shop_atlas.png"). A picture with borders stretches only its
// middle, so panels and buttons keep round corners at any size.
//
// The atlas has pages, one texture each. The first holds what every screen draws (the renderer
// paints it, painted_page.h); a description of it may name the pictures of each later page,
// whose files are read only when one of its pictures is first wanted. Until then such a picture
// is known but has no place: it is not drawn, and its page is asked for. An open later page (the
// shop's) names its pictures only when it comes.
#include <map>
#include <string>
#include <vector>

#include "backends/gles/image_file.h"
#include "base/callback.h"

namespace gles {

struct Picture {
  float x = 0, y = 0, w = 0, h = 0;  // pixels of its page, origin top-left
  // Fixed margins in pixels: left, bottom, right, top. Drawn one UI unit per pixel.
  float border[4] = {0, 0, 0, 0};
  int page = 0;
  // Its pixels are not on its page yet (a painted picture before it is first drawn).
  bool unpainted = false;
  bool sliced() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

struct PicturePage {
  std::string name;  // its files are NAME.json and NAME.png
  int width = 0, height = 0;
  bool loaded = false;
  bool asked = false;  // its files were asked for once
  // Holds every name no other page does; which those are, its description says when it comes.
  bool open = false;
};

// What became of a later page's files.
enum class PageLoad { Loaded, Waiting, Failed };

class PictureAtlas {
 public:
  // The first page's description, with the names of the later pages' pictures. A damaged one
  // changes nothing.
  bool parse(const std::string& json_text, std::string& error);
  // A later page's description: its pictures get their places. A damaged one changes nothing.
  bool add_page(int page, const std::string& json_text, std::string& error);
  // A later page whose names come with its files (until then a name no page holds may be one
  // of its pictures).
  void add_open_page(const std::string& name);
  // A page that will not come: its pictures are forgotten, as if never named.
  void drop_page(int page);
  // Reads page `page`'s files from `dir` into `image` and takes its description. A file not
  // there yet is asked of `fetch` (once) and the page waits; without `fetch`, or when a file is
  // damaged, the page fails with `error` and is dropped.
  using Fetch = engine::Callback<void(const std::string& path)>;
  PageLoad load_page(int page, const std::string& dir, const Fetch& fetch, Image& image,
                     std::string& error);

  // A picture on a loaded page of that size (the painted first page's, and for tests).
  void add(const std::string& name, const Picture& picture, int width, int height);
  // Its pixels are on its page now.
  void painted(const std::string& name);

  // A picture that can be drawn now; nullptr for an unknown one or one whose page is not loaded.
  const Picture* find(const std::string& name) const;
  // The later page that holds `name` and is not loaded yet; -1 for any other name.
  int waiting_page(const std::string& name) const;
  // The open later page not loaded yet; -1 when there is none.
  int open_page() const;

  bool empty() const { return pictures_.empty() && waiting_.empty(); }
  const std::vector<PicturePage>& pages() const { return pages_; }
  int width(int page = 0) const { return valid(page) ? pages_[page].width : 0; }
  int height(int page = 0) const { return valid(page) ? pages_[page].height : 0; }
  const std::map<std::string, Picture>& pictures() const { return pictures_; }

 private:
  bool valid(int page) const { return page >= 0 && page < static_cast<int>(pages_.size()); }

  std::vector<PicturePage> pages_;
  std::map<std::string, Picture> pictures_;  // those with a place
  std::map<std::string, int> waiting_;       // name -> its later page, not loaded yet
};

}  // namespace gles

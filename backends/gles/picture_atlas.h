#pragma once
// The UI picture atlas: named rectangles of one RGBA texture, as the picture atlas tool writes
// them ("ui_atlas.json" beside "ui_atlas.png"). A picture with borders stretches only its middle,
// so panels and buttons keep round corners at any size.
#include <map>
#include <string>

namespace gles {

struct Picture {
  float x = 0, y = 0, w = 0, h = 0;  // pixels, origin top-left
  // Fixed margins in pixels: left, bottom, right, top. Drawn one UI unit per pixel.
  float border[4] = {0, 0, 0, 0};
  bool sliced() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

class PictureAtlas {
 public:
  bool parse(const std::string& json_text, std::string& error);
  void add(const std::string& name, const Picture& picture, int width, int height);
  const Picture* find(const std::string& name) const;
  bool empty() const { return pictures_.empty(); }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::map<std::string, Picture>& pictures() const { return pictures_; }

 private:
  int width_ = 0, height_ = 0;
  std::map<std::string, Picture> pictures_;
};

}  // namespace gles

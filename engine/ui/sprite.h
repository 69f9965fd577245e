#pragma once
// A picture from the UI atlas by name, drawn in the widget's rectangle and tinted by its colour.
#include <string>

#include "engine/ui/widget.h"

namespace engine {

class Sprite : public Widget {
 public:
  ENGINE_KIND(Sprite, Widget);
  const std::string& picture() const { return picture_; }
  void set_picture(std::string name) {
    if (name == picture_) return;
    picture_ = std::move(name);
    changed();
  }
  // Covers the whole screen whatever its size (fade overlays, dimmers).
  bool full_screen = false;

 private:
  std::string picture_;
};

}  // namespace engine

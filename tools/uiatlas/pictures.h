#pragma once
// Every picture of the UI atlases, drawn by us. Pictures the game tints (panels, buttons, stars,
// strokes, icons of the menu) are white and greys so the tint gives their colour; the marks on
// the boxes and the gem carry their own colours.
#include <vector>

#include "paint.h"

namespace uiatlas {

// The pictures of the stage screen and its windows: every screen but the shop uses only these.
std::vector<Drawing> basic_pictures();
// The shop's own: its selection frame, the lock and the skins' icons.
std::vector<Drawing> shop_pictures();

}  // namespace uiatlas

#pragma once
// Every picture of the UI atlas, drawn by us. Pictures the game tints (panels, buttons, stars,
// strokes, icons of the menu) are white and greys so the tint gives their colour; the marks on
// the boxes and the gem carry their own colours.
#include <vector>

#include "paint.h"

namespace uiatlas {

std::vector<Drawing> all_pictures();
// The pictures of the stage screen and its windows, without the shop's.
std::vector<Drawing> basic_pictures();

}  // namespace uiatlas

#pragma once
// The pictures every screen draws (the stage screen and its windows; the shop's own are the
// atlas tool's). Pictures the game tints (panels, buttons, stars, strokes, icons of the menu) are
// white and greys so the tint gives their colour; the marks on the boxes and the gem carry their
// own colours.
#include <vector>

#include "paint/paint.h"

namespace paint {

const std::vector<Drawing>& ui_pictures();

}  // namespace paint

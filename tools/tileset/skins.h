#pragma once
// The tile skins, drawn by us: each paints the four kinds of box in a look of its own and marks
// them apart by shape as well as colour (corner crosses on Plus, corner bars on Minus, a doorway
// on the door, a rim on the player). Numbers sit in the middle of a cell, so the middle stays
// calm: light under the player's dark number, deep under every other kind's light one (the wood
// skin, whose numbers are all dark, is light under every one).
#include <string>
#include <vector>

#include "paint/paint.h"

namespace tileset {

using paint::P;
using paint::Rgba;

enum class Kind { Player, Door, Plus, Minus };

inline constexpr int kCell = 128;  // pixels a side of one cell; a texture is 2 x 2 cells

struct Skin {
  const char* name;               // the catalogue's "name" of the entry (its shop icon)
  Rgba (*paint)(Kind kind, P p);  // p in cell pixels, origin top-left
};

const std::vector<Skin>& all_skins();
const Skin* find_skin(const std::string& name);

// The whole texture: player upper left, plus upper right, minus lower left, door lower right.
Rgba paint_texture(const Skin& skin, P p);
// The shop icon: the four cells as four small tiles, `size` pixels a side.
Rgba paint_icon(const Skin& skin, P p, float size);

}  // namespace tileset

#pragma once
// Where each kind of box finds its picture in a skin texture: a 2 x 2 grid, u to the right and
// v upwards, each cell half the texture a side (the box materials tile by 0.5).
#include <optional>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace numbox::skin {

inline constexpr float kCellTiling = 0.5f;

// "Player" upper left, "Door" lower right, "Plus" upper right, "Minus" lower left; nothing for
// "Floor" or any other tag (the material keeps its own offset).
inline std::optional<engine::Vec2> cell_offset(std::string_view tag) {
  if (tag == "Player") return engine::Vec2{0, 0.5f};
  if (tag == "Door") return engine::Vec2{0.5f, 0};
  if (tag == "Plus") return engine::Vec2{0.5f, 0.5f};
  if (tag == "Minus") return engine::Vec2{0, 0};
  return std::nullopt;
}

inline std::string texture_path(int id) {
  return "Textures/tx_tileset" + std::to_string(id);
}

}  // namespace numbox::skin

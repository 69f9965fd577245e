#pragma once
// Where each kind of box finds its picture in a skin texture: a 2 x 2 grid, u to the right and
// v upwards, each cell half the texture a side (the box materials tile by 0.5).
#include <optional>
#include <string>
#include <string_view>

#include "core/rules/box_kind.h"
#include "engine/math.h"

namespace numbox::skin {

inline constexpr float kCellTiling = 0.5f;

// "Player" upper left, "Door" lower right, "Plus" upper right, "Minus" lower left; nothing for
// "Floor" or any other tag (the material keeps its own offset).
inline std::optional<engine::Vec2> cell_offset(std::string_view tag) {
  switch (rules::kind_of_tag(tag).value_or(rules::BoxKind::Floor)) {
    case rules::BoxKind::Player:
      return engine::Vec2{0, 0.5f};
    case rules::BoxKind::Door:
      return engine::Vec2{0.5f, 0};
    case rules::BoxKind::Plus:
      return engine::Vec2{0.5f, 0.5f};
    case rules::BoxKind::Minus:
      return engine::Vec2{0, 0};
    case rules::BoxKind::Floor:
      break;
  }
  return std::nullopt;
}

inline std::string texture_path(int id) {
  return "Textures/tx_tileset" + std::to_string(id);
}

}  // namespace numbox::skin

#pragma once
// The kinds of box on a board, each with the tag its objects carry (number labels carry their
// box's) and the template it is made from: the one table the board, the contacts, the labels
// and the look read.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace numbox::rules {

enum class BoxKind { Player, Door, Plus, Minus, Floor };

struct BoxKindInfo {
  BoxKind kind;
  std::string_view tag;
  std::string_view template_path;
};

inline constexpr std::array<BoxKindInfo, 5> kBoxKinds{{
    {BoxKind::Player, "Player", "Boxs/Player"},
    {BoxKind::Door, "Door", "Boxs/Cube_Door"},
    {BoxKind::Plus, "Plus", "Boxs/Cube_Plus"},
    {BoxKind::Minus, "Minus", "Boxs/Cube_Minus"},
    {BoxKind::Floor, "Floor", "Boxs/Cube_Floor"},
}};

constexpr const BoxKindInfo& info(BoxKind kind) {
  return kBoxKinds[static_cast<std::size_t>(kind)];
}
constexpr std::string_view tag_of(BoxKind kind) {
  return info(kind).tag;
}
constexpr std::string_view template_of(BoxKind kind) {
  return info(kind).template_path;
}
constexpr std::optional<BoxKind> kind_of_tag(std::string_view tag) {
  for (const BoxKindInfo& k : kBoxKinds) {
    if (k.tag == tag) return k.kind;
  }
  return std::nullopt;
}
constexpr bool table_in_enum_order() {
  for (std::size_t i = 0; i < kBoxKinds.size(); ++i) {
    if (kBoxKinds[i].kind != static_cast<BoxKind>(i)) return false;
  }
  return true;
}
static_assert(table_in_enum_order());

// A numbered box that is neither the player nor the door: Plus above 0, Minus at 0 or below.
constexpr BoxKind kind_of_number(int number) {
  return number > 0 ? BoxKind::Plus : BoxKind::Minus;
}

// The box a stage puts on a cell: the player on the start, the door on the end, else by number.
constexpr BoxKind kind_of_cell(int cell, int start, int end, int number) {
  return cell == start ? BoxKind::Player : cell == end ? BoxKind::Door : kind_of_number(number);
}

// Only Plus and Minus boxes are taken when the player enters their cell.
constexpr bool taken_on_entry(BoxKind kind) {
  return kind == BoxKind::Plus || kind == BoxKind::Minus;
}

}  // namespace numbox::rules

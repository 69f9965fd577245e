#pragma once
// Builds the stage screen's side menu (switched off) under `parent`, at the top-left corner: the
// menu button with its two strokes, the backdrop, and five items: sound, vibration, retry, shop
// and home, and the screen's own entries in a second column.
#include <string>
#include <vector>

#include "base/callback.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace numbox {

class GameManager;

struct MenuEntry {
  std::string name;      // the control's object name
  std::string text_key;  // its caption
  engine::Callback<void()> action;
};

engine::GameObject& build_side_menu(engine::World& world, GameManager& gm,
                                    engine::GameObject& parent, std::vector<MenuEntry> extras = {});

}  // namespace numbox

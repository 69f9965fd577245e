#pragma once
// A button whose caption is a localised text.
#include <string>

#include "engine/math.h"

namespace engine {
class Button;
class GameObject;
class World;
}  // namespace engine

namespace numbox::ui {

engine::Button& captioned_button(engine::World& world, engine::GameObject* parent, std::string name,
                                 std::string picture, engine::Vec2 size, engine::Vec2 offset,
                                 std::string text_key, engine::Color tint);

// Narrows a button's caption box, so the text of a round button keeps inside its disc.
void caption_box(engine::Button& button, engine::Vec2 size);

}  // namespace numbox::ui

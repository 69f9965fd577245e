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

// A round button showing an icon, its word under the disc in one size for every language.
engine::Button& icon_button(engine::World& world, engine::GameObject* parent, std::string name,
                            float diameter, engine::Color disc, std::string icon,
                            engine::Color icon_tint, std::string text_key);

// The size of the words under icon buttons.
inline constexpr float kIconWordSize = 44;

}  // namespace numbox::ui

#pragma once
// Small makers for the widgets the game's screens are built from, so every screen builds its
// labels, pictures and buttons the same way. Positions are UI units; anchors are screen points
// (0..1 across and up) the object keeps whatever the aspect.
#include <string>

#include "engine/math.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class Grid;
class Label;
class ScrollView;
class Sprite;
class World;
}  // namespace engine

namespace numbox::ui {

// Text on panels and the HUD.
inline constexpr engine::Color kInk{0.239f, 0.239f, 0.239f, 1};
// A caption on a button's face: deeper than the panels' ink, so it reads at 4.5 : 1 on the
// lightest face's lower, shaded edge too (the blue one's, where the ink gave 3.7).
inline constexpr engine::Color kCaptionInk{0.165f, 0.165f, 0.165f, 1};
// Over the board under a window or the open menu: dark enough that no number reads through.
inline constexpr engine::Color kDim{0.18f, 0.16f, 0.15f, 0.62f};
// A setting's icon on its white disc: ink while it is on, red while it is off.
inline constexpr engine::Color kIconOn = kInk;
inline constexpr engine::Color kIconOff{0.78f, 0.16f, 0.16f, 1};

// An empty UI object under `parent`, kept at `anchor` + `offset` when `anchored`.
engine::GameObject& node(engine::World& world, engine::GameObject* parent, std::string name,
                         engine::Vec2 offset = {}, const engine::Vec2* anchor = nullptr);

// The same, always kept at the screen point `anchor` + `offset`.
engine::GameObject& anchored(engine::World& world, engine::GameObject* parent, std::string name,
                             engine::Vec2 anchor, engine::Vec2 offset);

// The camera that draws the UI layer in reference units, over cameras of lower `depth`.
engine::Camera& screen_camera(engine::World& world, int depth, bool clears);

engine::Label& label(engine::World& world, engine::GameObject* parent, std::string name,
                     std::string text, float font_size, engine::Vec2 offset,
                     engine::Vec2 size = {600, 0});

engine::Sprite& picture(engine::World& world, engine::GameObject* parent, std::string name,
                        std::string picture, engine::Vec2 size, engine::Vec2 offset,
                        engine::Color tint = {1, 1, 1, 1});

// A window's root: a full-screen dimmer that hides the board behind it (unless the window is one
// the board must be seen beside), an opacity for the whole window, and its entrance. Its panel
// and contents go under it.
enum class Dimmed { Yes, No };
engine::GameObject& window(engine::World& world, engine::GameObject* parent, std::string name,
                           Dimmed dimmed = Dimmed::Yes);

// A list that scrolls: a scroll view of `view_size` on `list`, and a grid of `columns` cells of
// `cell` in its content, its first row at the top of the view. The cells go under `cells`.
struct ScrollGrid {
  engine::ScrollView& view;
  engine::GameObject& cells;
  engine::Grid& grid;
};
ScrollGrid scroll_grid(engine::World& world, engine::GameObject& list, engine::Vec2 view_size,
                       engine::Vec2 cell, int columns);

// The box a button's caption fits into: the face less a margin at each end, so a long word
// shrinks before it touches the rounded ends.
engine::Vec2 caption_box(engine::Vec2 button);

// A picture that presses, with an optional caption; bind its on_click.
engine::Button& button(engine::World& world, engine::GameObject* parent, std::string name,
                       std::string picture, engine::Vec2 size, engine::Vec2 offset,
                       std::string caption = {}, engine::Color tint = {1, 1, 1, 1});

// A button made by button() at another size: its face, its press area and its caption's box.
void resize_button(engine::GameObject& button, engine::Vec2 size);

// Gives every widget under `root` a draw depth from `base` upwards in the order the tree was
// built (parents before children), so a screen draws as it was written. Returns the next depth.
int stack(engine::GameObject& root, int base);

}  // namespace numbox::ui

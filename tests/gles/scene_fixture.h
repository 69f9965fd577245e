#pragma once
// A small board and HUD built by hand in a bare world, shaped like the game's stage: a board
// camera tilted as the game tilts it, three coloured boxes and a switched-off one, a UI camera
// with a picture and a label.
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/mesh.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"

namespace gles_test {

inline constexpr engine::Color kOrange{1.0f, 0.624f, 0.408f, 1};
inline constexpr engine::Color kBlue{0.365f, 0.663f, 0.914f, 1};
inline constexpr engine::Color kGreen{0.420f, 0.796f, 0.467f, 1};
inline constexpr engine::Color kBackground{1.0f, 0.957f, 0.902f, 1};

struct SceneFixture {
  explicit SceneFixture(engine::World& world);

  engine::World& world;
  engine::Camera* board = nullptr;
  engine::Camera* ui = nullptr;
  engine::GameObject* centre_box = nullptr;  // orange, at the middle of the board
  engine::GameObject* right_box = nullptr;   // blue, one and a half cells to the right
  engine::GameObject* upper_box = nullptr;   // green, one and a half cells up (growing z)
  engine::GameObject* hidden_box = nullptr;  // switched off, lower left
  engine::GameObject* door_mark = nullptr;   // the door picture lying on the board, lower left
  engine::Sprite* picture = nullptr;         // red square, top left of the screen
  engine::Label* label = nullptr;            // "88" in ink with a red "7", lower right
  engine::Sprite* fade = nullptr;            // full screen, switched off
};

// A box that shows, among all pixels, near its colour at its top.
engine::GameObject& add_box(engine::World& world, const char* name, engine::Vec3 at,
                            engine::Color color);

}  // namespace gles_test

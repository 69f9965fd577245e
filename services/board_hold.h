#pragma once
// The board's hold around full-screen videos and service screens. Closing one lets swipes in
// again only when no window of the stage screen is still open over the board.
namespace engine {
class World;
}

namespace numbox {

void hold_board(engine::World& world);
void release_board(engine::World& world);

}  // namespace numbox

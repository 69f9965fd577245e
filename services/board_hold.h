#pragma once
// The board's hold around full-screen videos and service screens. Closing one lets swipes in
// again only when no window of the stage screen is still open over the board.
namespace numbox {

void hold_board();
void release_board();

}  // namespace numbox

#pragma once
// The title's back key asks before it quits: a small window, "Stay" focused, "Quit" beside it;
// the back key again stays. Where the device cannot quit (a browser page) nothing opens.

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace numbox {

// Opens the question under `parent`, or closes it (staying) when it is open.
void ask_to_quit(engine::World& world, engine::GameObject& parent);

}  // namespace numbox

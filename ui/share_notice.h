#pragma once
// The short notice that a share went to the clipboard instead of a share sheet.
namespace engine {
class World;
}

namespace numbox {

inline constexpr float kShareNoticeSeconds = 2.0f;

// Shows the notice over the current screen; it removes itself after kShareNoticeSeconds.
void show_share_notice(engine::World& world);

}  // namespace numbox

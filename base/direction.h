#pragma once
// The four ways a swipe, a key or a step goes.
#include <cstdint>

namespace engine {

enum class Direction : std::uint8_t { Up, Down, Left, Right };

}  // namespace engine

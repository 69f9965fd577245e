#pragma once
// What the game shows for a text key in the world's language: a test names a label's text by its
// key instead of pinning today's English, so a reworded text changes no test.
#include <string>
#include <string_view>

#include "engine/world.h"
#include "ui/localization_manager.h"

namespace testing_support {

inline std::string text_of(const engine::World& world, std::string_view key) {
  return numbox::LocalizationManager::G(world, key);
}

}  // namespace testing_support

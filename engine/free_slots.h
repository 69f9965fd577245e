#pragma once
// Slots of a table that hands out (index, generation) handles: a freed index is taken again
// before the table grows, so tables stay as small as their busiest moment.
#include <cstdint>
#include <vector>

namespace engine {

template <class Table>
std::uint32_t take_slot(Table& slots, std::vector<std::uint32_t>& free) {
  if (!free.empty()) {
    const std::uint32_t index = free.back();
    free.pop_back();
    return index;
  }
  slots.emplace_back();
  return static_cast<std::uint32_t>(slots.size() - 1);
}

}  // namespace engine

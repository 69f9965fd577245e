#pragma once
// A position of a walk (the player's cell and the boxes taken, which fix the number and the
// stars) mapped to a small value, by open addressing: the searches look positions up millions
// of times, and a node-based map spends most of their time in the allocator.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace numbox::levels {

class PositionTable {
 public:
  static constexpr std::int32_t kAbsent = -1;

  explicit PositionTable(std::size_t expected = 1024) {
    std::size_t capacity = 16;
    while (capacity < expected * 2) capacity *= 2;
    slots_.assign(capacity, Slot{});
  }

  std::size_t size() const { return size_; }

  // The value of a position, or kAbsent.
  std::int32_t find(std::uint64_t taken, int cell) const {
    for (std::size_t at = home(taken, cell);; at = (at + 1) & mask()) {
      const Slot& slot = slots_[at];
      if (slot.value == kAbsent) return kAbsent;
      if (slot.taken == taken && slot.cell == cell) return slot.value;
    }
  }

  // The value slot of a position, made with `value` when the position is new; `fresh` says so.
  std::int32_t& insert(std::uint64_t taken, int cell, std::int32_t value, bool& fresh) {
    if ((size_ + 1) * 2 > slots_.size()) grow();
    for (std::size_t at = home(taken, cell);; at = (at + 1) & mask()) {
      Slot& slot = slots_[at];
      if (slot.value == kAbsent) {
        slot = {taken, cell, value};
        ++size_;
        fresh = true;
        return slot.value;
      }
      if (slot.taken == taken && slot.cell == cell) {
        fresh = false;
        return slot.value;
      }
    }
  }

 private:
  struct Slot {
    std::uint64_t taken = 0;
    std::int32_t cell = 0;
    std::int32_t value = kAbsent;
  };

  std::size_t mask() const { return slots_.size() - 1; }

  std::size_t home(std::uint64_t taken, int cell) const {
    std::uint64_t x = taken ^ (static_cast<std::uint64_t>(cell) * 0x9E3779B97F4A7C15ull);
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    return static_cast<std::size_t>(x) & mask();
  }

  void grow() {
    std::vector<Slot> old(slots_.size() * 2, Slot{});
    old.swap(slots_);
    size_ = 0;
    for (const Slot& slot : old) {
      if (slot.value == kAbsent) continue;
      bool fresh = false;
      insert(slot.taken, slot.cell, slot.value, fresh);
    }
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
};

}  // namespace numbox::levels

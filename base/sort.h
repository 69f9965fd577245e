#pragma once
// Sorting with one copy of the standard sorts for the whole program: the positions are sorted,
// by an order that compares the elements, and the elements then moved into place. A copy of
// std::sort per element type and order cost the page some 2 KB each. A stable sort is the same
// std::sort with ties broken by position, so std::stable_sort (4 KB more) stays out too.
// No includes of ours: every layer may use it.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace engine {

namespace sort_parts {

struct ByElements {
  bool (*less)(const void* elements, std::uint32_t a, std::uint32_t b);
  const void* elements;
  bool operator()(std::uint32_t a, std::uint32_t b) const { return less(elements, a, b); }
};

inline void sort_positions(std::vector<std::uint32_t>& positions, ByElements by, bool stable) {
  std::sort(positions.begin(), positions.end(), [by, stable](std::uint32_t a, std::uint32_t b) {
    return by(a, b) || (stable && !by(b, a) && a < b);
  });
}

template <class Iterator, class Less>
void sort(Iterator first, Iterator last, Less& less, bool stable) {
  using Element = typename std::iterator_traits<Iterator>::value_type;
  const auto count = static_cast<std::uint32_t>(last - first);
  if (count < 2) return;
  std::vector<std::uint32_t> positions(count);
  for (std::uint32_t i = 0; i < count; ++i) positions[i] = i;
  struct Elements {
    Iterator first;
    Less& less;
  } elements{first, less};
  sort_positions(positions,
                 {[](const void* e, std::uint32_t a, std::uint32_t b) {
                    const auto& at = *static_cast<const Elements*>(e);
                    return static_cast<bool>(at.less(at.first[a], at.first[b]));
                  },
                  &elements},
                 stable);
  std::vector<Element> sorted;
  sorted.reserve(count);
  for (std::uint32_t p : positions) sorted.push_back(std::move(first[p]));
  std::move(sorted.begin(), sorted.end(), first);
}

}  // namespace sort_parts

// std::sort, with the same outcome.
template <class Iterator, class Less>
void sort(Iterator first, Iterator last, Less less) {
  sort_parts::sort(first, last, less, false);
}

// std::stable_sort, with the same outcome.
template <class Iterator, class Less>
void stable_sort(Iterator first, Iterator last, Less less) {
  sort_parts::sort(first, last, less, true);
}

}  // namespace engine

#pragma once
// The vibration patterns both builds play: milliseconds on, off, on, ... The contact's single
// buzz is the phone's short tick; the clear's three rising taps and the fail's long double buzz
// say which it was without a look.
#include <array>
#include <span>

#include "platform/device.h"

namespace tones {

inline std::span<const int> buzz_pattern(platform::Buzz buzz) {
  static constexpr std::array<int, 1> kContact = {40};
  static constexpr std::array<int, 5> kClear = {30, 70, 30, 70, 90};
  static constexpr std::array<int, 3> kFail = {140, 90, 140};
  switch (buzz) {
    case platform::Buzz::Contact:
      return kContact;
    case platform::Buzz::Clear:
      return kClear;
    case platform::Buzz::Fail:
      return kFail;
  }
  return kContact;
}

}  // namespace tones

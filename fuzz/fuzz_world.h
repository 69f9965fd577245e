#pragma once
// One quiet headless world for the fuzz targets: the game's readers are behaviours and log
// through their world. No scene runs; each input is handed straight to the reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "backends/headless/headless_host.h"

namespace fuzz {

headless::HeadlessHost& host();

inline std::string text_of(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz

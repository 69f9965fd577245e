#pragma once
// The desktop's debug log: one line per entry on stderr, warnings and errors marked.
#include <cstdio>
#include <string_view>

#include "platform/log.h"

namespace desktop {

class StderrLog : public platform::Log {
 public:
  void write(platform::LogLevel level, std::string_view line) override {
    const char* mark = level == platform::LogLevel::Error     ? "error: "
                       : level == platform::LogLevel::Warning ? "warning: "
                                                              : "";
    std::fprintf(stderr, "numbox: %s%.*s\n", mark, int(line.size()), line.data());
  }
};

}  // namespace desktop

#pragma once
// The debug log on the browser's console, one console call per line and level.
#include "platform/log.h"

namespace web {

class BrowserLog : public platform::Log {
 public:
  void write(platform::LogLevel level, std::string_view line) override;
};

}  // namespace web

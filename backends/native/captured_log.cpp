/*
 * Stores each log line with its level, optionally echoes it to stderr, and answers searches by
 * scanning the stored lines for a case-sensitive substring.
 */
#include "backends/native/captured_log.h"

#include <cstdio>

namespace headless {

void CapturedLog::write(platform::LogLevel level, std::string_view line) {
  lines_.push_back({level, std::string(line)});
  if (echo_) {
    // A string_view need not end in a NUL, so the length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", platform::to_string(level), int(line.size()), line.data());
  }
}

bool CapturedLog::contains(std::string_view text) const {
  for (const LogLine& line : lines_) {
    if (line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

bool CapturedLog::contains(platform::LogLevel level, std::string_view text) const {
  for (const LogLine& line : lines_) {
    if (line.level == level && line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace headless

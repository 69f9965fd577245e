#pragma once
// A log that keeps its lines with their level, for tests and the headless report.
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace headless {

struct LogLine {
  platform::LogLevel level;
  std::string text;
};

class CapturedLog : public platform::Log {
 public:
  // With echo on, every line also goes to stderr as "[level] text".
  explicit CapturedLog(bool echo = false) : echo_(echo) {}

  void write(platform::LogLevel level, std::string_view line) override;

  const std::vector<LogLine>& lines() const { return lines_; }
  void clear() { lines_.clear(); }
  // Whether any line holds the text.
  bool contains(std::string_view text) const;
  // Whether a line of that level holds the text.
  bool contains(platform::LogLevel level, std::string_view text) const;
  void set_echo(bool echo) { echo_ = echo; }

 private:
  std::vector<LogLine> lines_;
  bool echo_;
};

}  // namespace headless

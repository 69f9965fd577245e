/*
 * Sends each line with its level to one virtual write(); the helpers named after the levels only
 * fill in the level.
 */
#pragma once
// The debug log: a plain line sink with three levels.
#include <string_view>

namespace platform {

enum class LogLevel { Plain, Warning, Error };

class Log {
 public:
  virtual ~Log() = default;
  virtual void write(LogLevel level, std::string_view line) = 0;

  void plain(std::string_view line) { write(LogLevel::Plain, line); }
  void warning(std::string_view line) { write(LogLevel::Warning, line); }
  void error(std::string_view line) { write(LogLevel::Error, line); }
};

inline const char* to_string(LogLevel level) {
  switch (level) {
    case LogLevel::Plain:
      return "plain";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  // Reached only when the value is none of the enumerators, such as one cast from an integer.
  return "plain";
}

}  // namespace platform

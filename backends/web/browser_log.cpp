/*
 * Passes each log line to the console method for its level, and also appends errors to the page's
 * own list when it keeps one.
 */
#include "backends/web/browser_log.h"

#include <emscripten.h>

#include <string>

namespace web {
namespace {

// clang-format off
EM_JS(void, console_line, (int level, const char* text), {
  const line = UTF8ToString(text);
  if (level === 2) {
    console.error(line);
    if (Module.numboxErrorLines) Module.numboxErrorLines.push(line);
  }
  else if (level === 1)
    console.warn(line);
  else
    console.log(line);
});
// clang-format on

}  // namespace

void BrowserLog::write(platform::LogLevel level, std::string_view line) {
  // A string_view need not end in a zero, which UTF8ToString reads up to.
  const std::string text(line);
  console_line(int(level), text.c_str());
}

}  // namespace web

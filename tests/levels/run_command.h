#pragma once
// Runs a built program of ours from a test and keeps what it printed.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace levels_test {

struct Ran {
  int status = -1;  // exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Single quotes for the shell, so paths and swipe lists pass as one word each.
inline std::string quoted(const std::string& text) {
  std::string q = "'";
  for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// `command` is already quoted; stderr goes to `err_file` and is read back.
inline Ran run(const std::string& command, const std::filesystem::path& err_file) {
  Ran ran;
  FILE* pipe = popen((command + " 2>" + quoted(err_file.string())).c_str(), "r");
  if (pipe == nullptr) return ran;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    ran.out.append(buffer, n);
  const int raw = pclose(pipe);
  ran.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(err_file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  ran.err = text.str();
  return ran;
}

// Where the build put its programs: ctest says so in NUMBOX_BIN_DIR, a direct run uses the
// build folder these tests were configured in.
inline std::filesystem::path bin_dir() {
  if (const char* dir = std::getenv("NUMBOX_BIN_DIR"); dir != nullptr && *dir != '\0') return dir;
  return NUMBOX_LEVELS_BIN_DIR;
}

}  // namespace levels_test

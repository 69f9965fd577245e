// The page's server on a port another program holds: one line naming the port and the variable
// that chooses another, and a failing status; no traceback.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/missing.h"

namespace {

// Holds a loopback port itself, runs the server script against it through the shell, then judges
// the exit status and the merged output.
TEST(ServePy, ATakenPortIsOneLineNamingItAndTheVariable) {
  if (access("/usr/bin/python3", X_OK) != 0) NUMBOX_MISSING() << "no /usr/bin/python3";
  const int held = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(held, 0);
  // The zeroed port makes bind take any free one, so the test needs no fixed number; getsockname
  // then reads back which.
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(held, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
  ASSERT_EQ(listen(held, 1), 0);
  socklen_t length = sizeof at;
  ASSERT_EQ(getsockname(held, reinterpret_cast<sockaddr*>(&at), &length), 0);
  const std::string port = std::to_string(ntohs(at.sin_port));

  // Relies on NUMBOX_DATA_DIR having no trailing slash, since parent_path would then only strip
  // the slash.
  const std::filesystem::path root = std::filesystem::path(NUMBOX_DATA_DIR).parent_path();
  // popen pipes stdout alone, so 2>&1 brings stderr into the same text.
  const std::string command = "/usr/bin/python3 " + (root / "backends/web/serve.py").string() +
                              " " + root.string() + " --port " + port + " 2>&1";
  std::string said;
  FILE* p = popen(command.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buffer[4096];
  // Reads to end of file, which comes once the child has closed its output.
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) said.append(buffer, n);
  const int raw = pclose(p);
  // Closed only after pclose has waited for the child, so the port stays taken for its whole run.
  close(held);
  // pclose gives a wait status, not the exit code: an exit of 1 arrives as 256 on Linux.
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("port " + port), std::string::npos) << said;
  EXPECT_NE(said.find("NUMBOX_WEB_PORT"), std::string::npos) << said;
  // An uncaught Python exception also exits with 1, so the status alone would not tell it apart.
  EXPECT_EQ(said.find("Traceback"), std::string::npos) << said;
}

}  // namespace

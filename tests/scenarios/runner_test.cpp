// The same flows through the numbox binary's headless runner and its JSON report.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "play.h"

namespace {

class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("NUMBOX_BIN_DIR");
    exe_ = std::string(bin != nullptr ? bin : ".") + "/app/numbox";
    if (!std::filesystem::exists(exe_)) GTEST_SKIP() << "no runner at " << exe_;
    around::known_stages(dir_);
  }

  // One run on the scratch catalogue and store; the report, or null when it did not finish.
  nlohmann::json run(const std::string& lang, const std::string& steps) {
    const std::string cmd = exe_ + " --headless --scene ProtoType --data " + dir_.path().string() +
                            " --prefs " + dir_.file("save.db") + " --lang " + lang + " --play \"" +
                            steps + "\" 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return nullptr;
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    const int status = pclose(p);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << steps;
    return nlohmann::json::parse(out, nullptr, false);
  }

  std::string exe_;
  ScratchDir dir_;
};

TEST_F(Runner, AFreshInstallClearsStageOneWithFourGemsAndTheNextRunFailsWithTwoMore) {
  nlohmann::json r =
      run("ko", std::string("tap:TutoCloseBtn ") + around::kPerfectStage1 + " wait:3");
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["GameStep"], 1);
  EXPECT_EQ(r["prefs"]["GemNumSave"], 4);
  EXPECT_EQ(r["prefs"]["OpenNum"], 1);
  EXPECT_EQ(r["prefs"]["PerfectNum"], 1);
  EXPECT_EQ(r["prefs"]["BestPerfectNum"], 1);

  // A later start: stage 1 again (nothing was advanced), its menu open and the tutorial seen.
  r = run("en", "tap:MenuBtn wait:0.5 L L wait:3");
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["prefs"]["OpenNum"], 2);
  EXPECT_EQ(r["GameStep"], 3);
  EXPECT_EQ(r["prefs"]["GemNumSave"], 5);
  EXPECT_EQ(r["prefs"]["PerfectNum"], 0);
  EXPECT_EQ(r["prefs"]["ReloadCount"], 1);
}

}  // namespace

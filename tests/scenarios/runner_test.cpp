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

class Runner : public around::RunnerRuns {
 protected:
  nlohmann::json run(const std::string& lang, const std::string& steps) {
    return run_with("--lang " + lang, steps);
  }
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

  // A later start: stage 2, since the clear saved its advance with its reward.
  r = run("en", "L L wait:3");
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["currentStage"], 2);
  EXPECT_EQ(r["prefs"]["OpenNum"], 2);
  EXPECT_EQ(r["GameStep"], 3);
  EXPECT_EQ(r["prefs"]["GemNumSave"], 5);
  EXPECT_EQ(r["prefs"]["PerfectNum"], 0);
  EXPECT_EQ(r["prefs"]["ReloadCount"], 1);
}

}  // namespace

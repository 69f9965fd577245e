#pragma once
// A game-services platform that refuses sign-in unless a test allows it; while signed out every
// report fails. Callbacks run before the call returns.
#include <string>
#include <vector>

#include "platform/game_services.h"

namespace headless {

class StubGameServices : public platform::GameServices {
 public:
  struct Score {
    std::string board;
    long long score;
  };
  struct Progress {
    std::string achievement;
    double percent;
  };

  void sign_in(std::function<void(bool ok)> done) override;
  bool signed_in() const override { return signed_in_; }
  void report_score(const std::string& board, long long score,
                    std::function<void(bool ok)> done) override;
  void report_progress(const std::string& achievement, double percent,
                       std::function<void(bool ok)> done) override;
  void show_leaderboards() override { ++leaderboard_screens_; }
  void show_achievements() override { ++achievement_screens_; }

  // Scripting.
  void set_sign_in_allowed(bool allowed) { sign_in_allowed_ = allowed; }

  // What the game did; only reports made while signed in are kept.
  int sign_in_attempts() const { return sign_in_attempts_; }
  const std::vector<Score>& scores() const { return scores_; }
  const std::vector<Progress>& progress() const { return progress_; }
  int leaderboard_screens() const { return leaderboard_screens_; }
  int achievement_screens() const { return achievement_screens_; }

 private:
  bool sign_in_allowed_ = false;
  bool signed_in_ = false;
  int sign_in_attempts_ = 0;
  std::vector<Score> scores_;
  std::vector<Progress> progress_;
  int leaderboard_screens_ = 0;
  int achievement_screens_ = 0;
};

}  // namespace headless

#pragma once
// A game-services platform that refuses sign-in unless a test or the runner allows it; while
// signed out every report fails. Answers arrive from poll(), in a later frame.
#include <map>
#include <string>
#include <vector>

#include "platform/answer_queue.h"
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

  void initialize(bool saved_games) override;
  void set_debug_log(bool on) override { debug_log_ = on; }
  void activate() override { ++activations_; }
  bool signed_in() const override { return signed_in_; }
  void sign_in(Done done) override;
  void sign_out() override;
  std::string user_name() const override { return signed_in_ ? "Player" : ""; }
  std::string user_picture() const override { return signed_in_ ? "avatar" : ""; }
  void report_score(const std::string& board, long long score, Done done) override;
  void report_progress(const std::string& achievement, double percent, Done done) override;
  void show_leaderboards() override {
    ++leaderboard_screens_;
    calls_.push_back("leaderboards");
  }
  void show_achievements() override {
    ++achievement_screens_;
    calls_.push_back("achievements");
  }
  void poll() override { answers_.poll(); }
  bool pending() const override { return answers_.pending(); }

  // Scripting.
  void set_sign_in_allowed(bool allowed) { sign_in_allowed_ = allowed; }

  // What the game did; only reports made while signed in are kept.
  int initializations() const { return initializations_; }
  bool saved_games() const { return saved_games_; }
  bool debug_log() const { return debug_log_; }
  int activations() const { return activations_; }
  int sign_in_attempts() const { return sign_in_attempts_; }
  int sign_outs() const { return sign_outs_; }
  const std::vector<Score>& scores() const { return scores_; }
  const std::vector<Progress>& progress() const { return progress_; }
  int leaderboard_screens() const { return leaderboard_screens_; }
  int achievement_screens() const { return achievement_screens_; }
  // Every call made of the game in order: "sign_in", "score", "progress", "leaderboards" ...
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  void answer(Done done, bool ok);

  bool sign_in_allowed_ = false;
  bool signed_in_ = false;
  bool saved_games_ = false;
  bool debug_log_ = true;
  int initializations_ = 0;
  int activations_ = 0;
  int sign_in_attempts_ = 0;
  int sign_outs_ = 0;
  std::vector<Score> scores_;
  std::vector<Progress> progress_;
  int leaderboard_screens_ = 0;
  int achievement_screens_ = 0;
  std::vector<std::string> calls_;
  platform::AnswerQueue answers_;
};

}  // namespace headless

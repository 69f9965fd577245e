/*
 * Answers sign-in and reports from one flag, signed_in_, and queues each answer for poll() to
 * deliver.
 */
#include "backends/stubs/stub_game_services.h"

#include <utility>

namespace headless {

void StubGameServices::initialize(bool saved_games) {
  ++initializations_;
  saved_games_ = saved_games;
}

void StubGameServices::answer(Done done, bool ok) {
  answers_.push([done = std::move(done), ok] {
    if (done) done(ok);
  });
}

void StubGameServices::sign_in(Done done) {
  ++sign_in_attempts_;
  calls_.push_back("sign_in");
  // A refusal leaves an earlier sign-in standing, so a player already signed in is still answered
  // true.
  if (sign_in_allowed_) signed_in_ = true;
  answer(std::move(done), signed_in_);
}

void StubGameServices::sign_out() {
  ++sign_outs_;
  signed_in_ = false;
}

void StubGameServices::report_score(const std::string& board, long long score, Done done) {
  calls_.push_back("score");
  // Signed out, the call is still logged in calls_, but the score is dropped and answered false.
  if (signed_in_) scores_.push_back({board, score});
  answer(std::move(done), signed_in_);
}

void StubGameServices::report_progress(const std::string& achievement, double percent, Done done) {
  calls_.push_back("progress");
  if (signed_in_) progress_.push_back({achievement, percent});
  answer(std::move(done), signed_in_);
}

}  // namespace headless

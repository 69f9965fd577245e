#include "backends/stubs/stub_game_services.h"

namespace headless {

void StubGameServices::sign_in(std::function<void(bool ok)> done) {
  ++sign_in_attempts_;
  signed_in_ = sign_in_allowed_;
  if (done) done(signed_in_);
}

void StubGameServices::report_score(const std::string& board, long long score,
                                    std::function<void(bool ok)> done) {
  if (signed_in_) scores_.push_back({board, score});
  if (done) done(signed_in_);
}

void StubGameServices::report_progress(const std::string& achievement, double percent,
                                       std::function<void(bool ok)> done) {
  if (signed_in_) progress_.push_back({achievement, percent});
  if (done) done(signed_in_);
}

}  // namespace headless

#pragma once
// The game-services platform: sign-in, leaderboards, achievements and their screens.
#include <functional>
#include <string>

namespace platform {

class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual void sign_in(std::function<void(bool ok)> done) = 0;
  virtual bool signed_in() const = 0;
  virtual void report_score(const std::string& board, long long score,
                            std::function<void(bool ok)> done) = 0;
  virtual void report_progress(const std::string& achievement, double percent,
                               std::function<void(bool ok)> done) = 0;
  virtual void show_leaderboards() = 0;
  virtual void show_achievements() = 0;
};

}  // namespace platform

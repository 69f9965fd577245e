#pragma once
// The game-services platform: sign-in, leaderboards, achievements and their screens. Every
// handler is called once, from poll() on the main loop, after the request has returned.
#include <string>

#include "base/callback.h"

namespace platform {

class GameServices {
 public:
  using Done = engine::Callback<void(bool ok)>;
  virtual ~GameServices() = default;

  // A client configuration (saved games on or off), given to the platform and made current.
  virtual void initialize(bool saved_games) = 0;
  virtual void set_debug_log(bool on) = 0;
  virtual void activate() = 0;

  virtual bool signed_in() const = 0;
  // Answers true when the player is signed in, also when already signed in before.
  virtual void sign_in(Done done) = 0;
  virtual void sign_out() = 0;
  // The signed-in player's display name and picture (a picture name); empty while signed out.
  virtual std::string user_name() const = 0;
  virtual std::string user_picture() const = 0;

  virtual void report_score(const std::string& board, long long score, Done done) = 0;
  virtual void report_progress(const std::string& achievement, double percent, Done done) = 0;
  virtual void show_leaderboards() = 0;
  virtual void show_achievements() = 0;

  virtual void poll() {}
  // Answers still waiting for poll().
  virtual bool pending() const { return false; }
};

}  // namespace platform

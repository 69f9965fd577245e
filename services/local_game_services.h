#pragma once
// The game's own game services, for devices without a game-services platform: a local player
// whose sign-in always succeeds, the two leaderboards (the player's best with its date) and the
// stage achievements kept in the protected store, each record one protected value so it lands
// whole or not at all, and shown on screens of our own.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/behaviour.h"
#include "platform/answer_queue.h"
#include "platform/game_services.h"
#include "save/saved_keys.h"
#include "services/board_records.h"

namespace engine {
class World;
}

namespace numbox {

class LocalGameServices : public platform::GameServices {
 public:
  LocalGameServices(engine::World& world, LocalScreens screens)
      : world_(world), screens_(std::move(screens)) {}

  void initialize(bool) override {}
  void set_debug_log(bool) override {}
  void activate() override {}
  bool signed_in() const override { return signed_in_; }
  void sign_in(Done done) override;
  void sign_out() override { signed_in_ = false; }
  std::string user_name() const override;
  std::string user_picture() const override;
  void report_score(const std::string& board, long long score, Done done) override;
  void report_progress(const std::string& achievement, double percent, Done done) override;
  void show_leaderboards() override;
  void show_achievements() override;
  void poll() override { answers_.poll(); }
  bool pending() const override { return answers_.pending(); }

  struct Best {
    bool has = false;
    long long score = 0;
    long long seconds = 0;  // when it was set
  };
  Best best(const std::string& board) const;
  // The achievement identifiers unlocked on this device, in table order.
  std::vector<std::string> unlocked() const;
  // The last score reported to each board in this run.
  const std::map<std::string, long long>& last_scores() const { return last_scores_; }

  // Keys of the records: one per leaderboard and one per achievement stage.
  using Record = keys::ItemKey<std::string, keys::Store::Protected>;
  Record board_key(const std::string& board) const;
  static Record achievement_key(int stage);

 private:
  void answer(Done done, bool ok);
  // The unlock time of a stage's achievement, when it is unlocked and its record reads.
  bool UnlockTime(int stage, long long& seconds) const;
  // One line per record that is kept but cannot be read, and what stands in its place.
  void Unreadable(const std::string& key, const std::string& text, const char* now) const;

  engine::World& world_;
  LocalScreens screens_;
  bool signed_in_ = false;
  std::map<std::string, long long> last_scores_;
  mutable std::set<std::string> said_;
  platform::AnswerQueue answers_;
};

// "YYYY-MM-DD" (UTC) of seconds since 1970; past the year 9999 (or before year -9999), the
// calendar's end.
std::string date_text(long long seconds);

// Keeps the local services for the whole run on a kept object and makes them the world's game
// services, where the platform brought none.
class LocalServicesHolder : public engine::Behaviour {
 public:
  ENGINE_KIND(LocalServicesHolder, engine::Behaviour);
  explicit LocalServicesHolder(LocalScreens screens) : screens_(std::move(screens)) {}
  void awake() override;
  void on_destroy() override;
  LocalGameServices* services() { return services_.get(); }

 private:
  LocalScreens screens_;
  std::unique_ptr<LocalGameServices> services_;
};

// Installs the local services when the world's platform has no game services.
void install_local_game_services(engine::World& world, LocalScreens screens);

}  // namespace numbox

#pragma once
// The ads service: named video, rewarded-video and banner placements, its placement-content
// interface, and one banner of a mobile ads network. Every show answers exactly once, from poll()
// on the main loop, never before the show call has returned.
#include <string>

#include "base/callback.h"

namespace platform {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

// What a placement holds now: nothing, a video that can be shown, or content of another kind.
enum class PlacementContent { None, Video, Other };

class Ads {
 public:
  using Done = engine::Callback<void(ShowResult)>;
  virtual ~Ads() = default;

  // False where this device can never show an ad of the service.
  virtual bool is_supported() const = 0;
  virtual void initialize(const std::string& game_id, bool test_mode) = 0;
  virtual bool is_ready(const std::string& placement) const = 0;
  virtual void show(const std::string& placement, Done done) = 0;
  // Displayed until the screen ends.
  virtual void show_banner(const std::string& placement) = 0;

  // The placement-content interface.
  virtual void initialize_content(const std::string& game_id, bool test_mode) = 0;
  virtual PlacementContent content(const std::string& placement) const = 0;
  // Plays the placement's video; `done` may be empty.
  virtual void show_content(const std::string& placement, Done done) = 0;

  // The network banner: full width, adaptive height, at the bottom of the screen.
  virtual void show_network_banner(const std::string& ad_unit) = 0;

  // Called once a frame by the main loop; delivers the results that are due.
  virtual void poll() {}
  // Answers still waiting for poll().
  virtual bool pending() const { return false; }
};

}  // namespace platform

#pragma once
// The ads service: named video, rewarded-video and banner placements, and one network banner.
#include <functional>
#include <string>

namespace platform {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

class Ads {
 public:
  virtual ~Ads() = default;
  virtual void initialize(const std::string& game_id, bool test_mode) = 0;
  virtual bool is_ready(const std::string& placement) const = 0;
  virtual void show(const std::string& placement, std::function<void(ShowResult)> done) = 0;
  virtual void show_banner(const std::string& placement) = 0;
  virtual void hide_banner() = 0;
  virtual bool banner_loaded() const = 0;
};

}  // namespace platform

#pragma once
// An ads service with nothing to show: no placement is ready and every show fails at once.
// Tests can make placements ready and choose the result a show gives.
#include <set>
#include <string>
#include <vector>

#include "platform/ads.h"

namespace headless {

class StubAds : public platform::Ads {
 public:
  void initialize(const std::string& game_id, bool test_mode) override;
  bool is_ready(const std::string& placement) const override;
  // Calls done before it returns: the scripted result when the placement is ready, else Failed.
  void show(const std::string& placement, std::function<void(platform::ShowResult)> done) override;
  void show_banner(const std::string& placement) override;
  void hide_banner() override;
  bool banner_loaded() const override { return banner_loaded_; }

  // Scripting.
  void set_ready(const std::string& placement, bool ready);
  void set_show_result(platform::ShowResult result) { show_result_ = result; }
  void set_banner_loaded(bool loaded) { banner_loaded_ = loaded; }

  // What the game did.
  bool initialized() const { return initialized_; }
  const std::string& game_id() const { return game_id_; }
  bool test_mode() const { return test_mode_; }
  const std::vector<std::string>& shown() const { return shown_; }
  // The placement of the banner on screen, empty when hidden.
  const std::string& banner() const { return banner_; }

 private:
  std::set<std::string> ready_;
  platform::ShowResult show_result_ = platform::ShowResult::Finished;
  bool banner_loaded_ = false;
  bool initialized_ = false;
  std::string game_id_;
  bool test_mode_ = false;
  std::vector<std::string> shown_;
  std::string banner_;
};

}  // namespace headless

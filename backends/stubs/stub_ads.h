#pragma once
// An ads service with nothing to show unless a test or the runner scripts it: by default it is
// not supported, no placement is ready and every show fails. Scripted, placements can be made
// ready and every show gives a chosen result. Results arrive from poll(), in a later frame.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/answer_queue.h"

namespace headless {

class StubAds : public platform::Ads {
 public:
  struct Request {
    std::string placement;
    platform::ShowResult result;
  };

  bool is_supported() const override { return supported_; }
  void initialize(const std::string& game_id, bool test_mode) override;
  bool is_ready(const std::string& placement) const override;
  void show(const std::string& placement, Done done) override;
  void show_banner(const std::string& placement) override;
  void initialize_content(const std::string& game_id, bool test_mode) override;
  platform::PlacementContent content(const std::string& placement) const override;
  void show_content(const std::string& placement, Done done) override;
  void show_network_banner(const std::string& ad_unit) override {
    network_banners_.push_back(ad_unit);
  }
  void poll() override { answers_.poll(); }
  bool pending() const override { return answers_.pending(); }

  // Scripting. A ready placement holds a video unless set_content says otherwise.
  void set_supported(bool supported) { supported_ = supported; }
  void set_ready(const std::string& placement, bool ready);
  void set_content(const std::string& placement, platform::PlacementContent content);
  void set_show_result(platform::ShowResult result) { show_result_ = result; }
  // Supported, with "video", "rewardedVideo" and "banner" ready and every show giving `result`.
  void script_all(platform::ShowResult result);

  // What the game did.
  int initializations() const { return initializations_; }
  int content_initializations() const { return content_initializations_; }
  const std::string& game_id() const { return game_id_; }
  bool test_mode() const { return test_mode_; }
  // Every show of a video, in order, with the result it was given.
  const std::vector<Request>& requests() const { return requests_; }
  const std::vector<std::string>& banners() const { return banners_; }
  const std::vector<std::string>& network_banners() const { return network_banners_; }

 private:
  void answer(const std::string& placement, platform::ShowResult result, Done done);

  bool supported_ = false;
  std::set<std::string> ready_;
  std::map<std::string, platform::PlacementContent> content_;
  platform::ShowResult show_result_ = platform::ShowResult::Finished;
  int initializations_ = 0;
  int content_initializations_ = 0;
  std::string game_id_;
  bool test_mode_ = false;
  std::vector<Request> requests_;
  std::vector<std::string> banners_;
  std::vector<std::string> network_banners_;
  platform::AnswerQueue answers_;
};

}  // namespace headless

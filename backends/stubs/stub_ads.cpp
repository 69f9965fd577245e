#include "backends/stubs/stub_ads.h"

namespace headless {

void StubAds::initialize(const std::string& game_id, bool test_mode) {
  initialized_ = true;
  game_id_ = game_id;
  test_mode_ = test_mode;
}

bool StubAds::is_ready(const std::string& placement) const {
  return ready_.count(placement) != 0;
}

void StubAds::show(const std::string& placement, std::function<void(platform::ShowResult)> done) {
  shown_.push_back(placement);
  const platform::ShowResult result =
      is_ready(placement) ? show_result_ : platform::ShowResult::Failed;
  if (done) done(result);
}

void StubAds::show_banner(const std::string& placement) {
  if (banner_loaded_) banner_ = placement;
}

void StubAds::hide_banner() {
  banner_.clear();
}

void StubAds::set_ready(const std::string& placement, bool ready) {
  if (ready) {
    ready_.insert(placement);
  } else {
    ready_.erase(placement);
  }
}

}  // namespace headless

/*
 * Plays an ads service from scripted state. Each show works out its result from that state, then
 * goes through answer(), which records the request and queues the callback, so the caller hears
 * back from poll() and not inside the show call. Turning support off overrides whatever placements
 * were made ready.
 */
#include "backends/stubs/stub_ads.h"

#include <utility>

namespace headless {

using platform::PlacementContent;
using platform::ShowResult;

void StubAds::initialize(const std::string& game_id, bool test_mode) {
  ++initializations_;
  game_id_ = game_id;
  test_mode_ = test_mode;
}

void StubAds::initialize_content(const std::string& game_id, bool test_mode) {
  ++content_initializations_;
  game_id_ = game_id;
  test_mode_ = test_mode;
}

bool StubAds::is_ready(const std::string& placement) const {
  return supported_ && ready_.count(placement) != 0;
}

// While supported, an entry in content_ wins over readiness, even when it says None; without one,
// a ready placement counts as Video.
PlacementContent StubAds::content(const std::string& placement) const {
  if (!supported_) return PlacementContent::None;
  const auto it = content_.find(placement);
  if (it != content_.end()) return it->second;
  return is_ready(placement) ? PlacementContent::Video : PlacementContent::None;
}

void StubAds::answer(const std::string& placement, ShowResult result, Done done) {
  requests_.push_back({placement, result});
  // The result is captured now, so a later set_show_result() does not change an answer already
  // queued.
  answers_.push([done = std::move(done), result] {
    if (done) done(result);
  });
}

void StubAds::show(const std::string& placement, Done done) {
  answer(placement, is_ready(placement) ? show_result_ : ShowResult::Failed, std::move(done));
}

void StubAds::show_content(const std::string& placement, Done done) {
  const bool video = content(placement) == PlacementContent::Video;
  answer(placement, video ? show_result_ : ShowResult::Failed, std::move(done));
}

void StubAds::show_banner(const std::string& placement) {
  // The "banner" placement decides, whichever placement was asked for.
  if (is_ready("banner")) banners_.push_back(placement);
}

void StubAds::set_ready(const std::string& placement, bool ready) {
  if (ready) {
    ready_.insert(placement);
  } else {
    ready_.erase(placement);
  }
}

void StubAds::set_content(const std::string& placement, PlacementContent content) {
  content_[placement] = content;
}

void StubAds::script_all(ShowResult result) {
  supported_ = true;
  for (const char* p : {"video", "rewardedVideo", "banner"}) ready_.insert(p);
  show_result_ = result;
}

}  // namespace headless

#pragma once
// A device that only records what the game asked of it.
#include <string>
#include <vector>

#include "platform/device.h"

namespace headless {

class RecordingDevice : public platform::Device {
 public:
  explicit RecordingDevice(std::string language = "en") : language_(std::move(language)) {}

  // Counts the contacts' buzzes; the clear's and fail's patterns are kept apart.
  void vibrate(platform::Buzz buzz) override {
    if (buzz == platform::Buzz::Contact) {
      ++vibrations_;
    } else {
      patterns_.push_back(buzz);
    }
  }
  void keep_awake(bool on) override { keep_awake_ = on; }
  void set_audio_paused(bool paused) override { audio_paused_ = paused; }
  bool audio_paused() const override { return audio_paused_; }
  std::string language() const override { return language_; }
  void set_full_screen(bool on) override { full_screen_ = on; }
  void quit() override { quit_requested_ = true; }
  void open_url(const std::string& url) override { opened_urls_.push_back(url); }
  void reclaim_memory() override { ++memory_reclaims_; }
  // A fixed moment unless a test moves it, so records dated by the game read the same each run.
  long long now_seconds() const override { return now_; }
  void set_now_seconds(long long seconds) { now_ = seconds; }
  // UTC unless a test moves the zone.
  long long utc_offset_seconds(long long) const override { return utc_offset_; }
  void set_utc_offset_seconds(long long seconds) { utc_offset_ = seconds; }

  void set_language(std::string language) { language_ = std::move(language); }
  // No wish for less motion unless a test gives the device one.
  bool prefers_reduced_motion() const override { return reduced_motion_; }
  void set_prefers_reduced_motion(bool reduce) { reduced_motion_ = reduce; }

  int vibrations() const { return vibrations_; }
  const std::vector<platform::Buzz>& patterns() const { return patterns_; }
  bool kept_awake() const { return keep_awake_; }
  bool full_screen() const { return full_screen_; }
  bool quit_requested() const { return quit_requested_; }
  const std::vector<std::string>& opened_urls() const { return opened_urls_; }
  int memory_reclaims() const { return memory_reclaims_; }

 private:
  std::string language_;
  int vibrations_ = 0;
  std::vector<platform::Buzz> patterns_;
  bool keep_awake_ = false;
  bool audio_paused_ = false;
  bool full_screen_ = false;
  bool quit_requested_ = false;
  std::vector<std::string> opened_urls_;
  int memory_reclaims_ = 0;
  long long now_ = 1798761600;  // 2027-01-01 00:00 UTC
  long long utc_offset_ = 0;
  bool reduced_motion_ = false;
};

}  // namespace headless

#pragma once
// The app data files fetched from the page's data/ folder with the browser's fetch.
#include <map>
#include <string>
#include <vector>

#include "backends/web/fetch_queue.h"
#include "base/callback.h"
#include "platform/files.h"

namespace web {

class FetchDataFiles : public platform::DataFiles {
 public:
  FetchDataFiles() = default;
  FetchDataFiles(const FetchDataFiles&) = delete;
  FetchDataFiles& operator=(const FetchDataFiles&) = delete;

  void read(const std::string& name, Done done) override;
  // Answers wait while `hold` says so (files their texts need still on the way), fetched meanwhile.
  void hold_while(engine::Callback<bool()> hold) { hold_ = std::move(hold); }
  // `first` runs when the file `name` is first asked for, before it is fetched (what the file
  // needs beside it starts on its way then, and only for a game that reads it).
  void when_first_read(std::string name, engine::Callback<void()> first) {
    first_reads_[std::move(name)] = std::move(first);
  }
  void poll() override {
    if (!hold_ || !hold_()) queue_.poll();
  }
  int pending() const override { return queue_.pending(); }

 private:
  void arrive(std::uint64_t id, std::string text);

  FetchQueue queue_;
  std::map<std::string, std::uint64_t> on_the_way_;  // file name -> the fetch bringing it
  engine::Callback<bool()> hold_;
  std::map<std::string, engine::Callback<void()>> first_reads_;
};

// Runs after each answer of the two below, once its own callback has run.
void after_each_arrival(void (*hook)());

// Fetches `url` (relative to the page); `done` runs with whether it arrived and its bytes.
void fetch_bytes(const std::string& url, engine::Callback<void(bool, std::string)> done);

// A PNG file as the browser decoded it: the wasm carries no decoder of its own.
struct DecodedPicture {
  int width = 0, height = 0;
  std::vector<unsigned char> pixels;  // straight RGBA, top row first
  std::string error;                  // why it is no picture, when it is not
};

// Fetches the PNG file `url` and has the browser decode it; `done` runs with whether it arrived
// and the picture.
void fetch_picture(const std::string& url, engine::Callback<void(bool, DecodedPicture)> done);

}  // namespace web

#pragma once
// The app data files fetched from the page's data/ folder with the browser's fetch.
#include "backends/web/fetch_queue.h"
#include "platform/files.h"

namespace web {

class FetchDataFiles : public platform::DataFiles {
 public:
  FetchDataFiles() = default;
  FetchDataFiles(const FetchDataFiles&) = delete;
  FetchDataFiles& operator=(const FetchDataFiles&) = delete;

  void read(const std::string& name, Done done) override;
  void poll() override { queue_.poll(); }
  int pending() const override { return queue_.pending(); }

  // Used by the fetch callbacks.
  void arrive(std::uint64_t id, std::string text) { queue_.arrive(id, std::move(text)); }

 private:
  FetchQueue queue_;
};

}  // namespace web

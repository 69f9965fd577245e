#pragma once
// The app's data files read from a folder on a worker thread.
//
// Delivery is fixed by the frame count and never by the worker's speed: a read requested between
// poll number P and poll number P + 1 (or from a completion run by poll P) completes in poll
// P + 2, which waits for the worker if it has not finished yet. So a read never completes in the
// frame that asked for it, and the worker has a whole frame to do it. Completions run in request
// order. Names are relative to the folder; an absolute name or one with a ".." part is refused and
// reads as the empty text, as does a file that cannot be read. Completions still waiting when the
// object is destroyed are dropped.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "platform/files.h"

namespace headless {

class DirectoryDataFiles : public platform::DataFiles {
 public:
  explicit DirectoryDataFiles(std::filesystem::path directory);
  ~DirectoryDataFiles() override;
  DirectoryDataFiles(const DirectoryDataFiles&) = delete;
  DirectoryDataFiles& operator=(const DirectoryDataFiles&) = delete;

  void read(const std::string& name, Done done) override;
  void poll() override;
  int pending() const override;

  const std::filesystem::path& directory() const { return directory_; }

 private:
  struct Request {
    std::uint64_t id;
    std::uint64_t due_poll;
    Done done;
  };
  struct Job {
    std::uint64_t id;
    std::filesystem::path file;
  };

  void work();

  const std::filesystem::path directory_;
  // Main thread only.
  std::deque<Request> requests_;
  std::uint64_t polls_ = 0;
  std::uint64_t next_id_ = 0;

  // Shared with the worker.
  std::mutex mutex_;
  std::condition_variable wake_worker_;
  std::condition_variable job_finished_;
  std::deque<Job> jobs_;
  std::map<std::uint64_t, std::string> results_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace headless

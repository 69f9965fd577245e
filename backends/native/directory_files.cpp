/*
 * Reads files on one worker thread and hands their texts back on the thread that calls poll().
 * read() files a request for the calling side and a job for the worker, linked by an id; the
 * worker puts the text into results_ under that id, and poll() collects it when the request falls
 * due. The mutex guards jobs_, results_ and stopping_, while the requests and the counters stay
 * with the calling thread.
 */
#include "backends/native/directory_files.h"

#include <fstream>
#include <vector>

namespace headless {
namespace {

// Only names that stay inside the data folder.
bool safe_name(const std::string& name) {
  const std::filesystem::path path(name);
  if (name.empty() || path.has_root_name() || path.has_root_directory()) return false;
  for (const auto& part : path) {
    if (part == "..") return false;
  }
  return true;
}

std::string read_whole(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return {};
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  std::ifstream in(file, std::ios::binary);
  if (error || !in) return {};
  std::string text(std::size_t(size), '\0');
  in.read(text.data(), std::streamsize(size));
  // A file that changed size meanwhile counts as unreadable rather than half read.
  if (in.gcount() != std::streamsize(size) || in.peek() != std::ifstream::traits_type::eof()) {
    return {};
  }
  return text;
}

}  // namespace

DirectoryDataFiles::DirectoryDataFiles(std::filesystem::path directory)
    : directory_(std::move(directory)), worker_([this] { work(); }) {}

DirectoryDataFiles::~DirectoryDataFiles() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_worker_.notify_all();
  worker_.join();
}

void DirectoryDataFiles::read(const std::string& name, Done done) {
  const std::uint64_t id = next_id_++;
  // Requested after poll 5, this is due in poll 7. polls_ never goes down, so requests_ stays
  // sorted by due_poll and poll() need look only at the front.
  requests_.push_back({id, polls_ + 2, std::move(done)});
  {
    std::lock_guard lock(mutex_);
    if (!safe_name(name)) {
      // A refused name skips the worker but still waits for its poll, so completions keep their
      // order.
      results_.emplace(id, std::string());
      return;
    }
    jobs_.push_back({id, directory_ / name});
  }
  wake_worker_.notify_one();
}

void DirectoryDataFiles::poll() {
  ++polls_;
  std::vector<std::pair<Done, std::string>> due;
  {
    std::unique_lock lock(mutex_);
    while (!requests_.empty() && requests_.front().due_poll <= polls_) {
      const std::uint64_t id = requests_.front().id;
      job_finished_.wait(lock, [&] { return results_.count(id) != 0; });
      const auto result = results_.find(id);
      due.emplace_back(std::move(requests_.front().done), std::move(result->second));
      results_.erase(result);
      requests_.pop_front();
    }
  }
  // Outside the lock: a completion may ask for the next file.
  for (auto& [done, text] : due) {
    if (done) done(std::move(text));
  }
}

int DirectoryDataFiles::pending() const {
  return int(requests_.size());
}

void DirectoryDataFiles::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_worker_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
    // A file being read is finished first; jobs not yet started are dropped.
    if (stopping_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // The file is read without the mutex, so read() is not held up by the disk.
    lock.unlock();
    std::string text = read_whole(job.file);
    lock.lock();
    results_.emplace(job.id, std::move(text));
    job_finished_.notify_all();
  }
}

}  // namespace headless

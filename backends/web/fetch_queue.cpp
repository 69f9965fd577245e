/*
 * Builds the escaped address of a data file and puts fetch answers back into the order they were
 * asked for. request() and share() append to one queue, arrive() stores a text under its id, and
 * poll() completes requests from the front until one has no answer yet or was asked too recently.
 */
#include "backends/web/fetch_queue.h"

#include <vector>

namespace web {

// Both kinds of slash split parts and come out as '/', so "a\b c" gives "data/a/b%20c"; a doubled
// or trailing slash leaves an empty part and refuses the name.
std::string data_file_url(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return {};
  std::string url = "data/";
  std::string part;
  auto flush = [&]() -> bool {
    if (part.empty() || part == "." || part == "..") return false;
    static const char* hex = "0123456789ABCDEF";
    for (const unsigned char c : part) {
      const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                         (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
      if (plain) {
        url += char(c);
      } else {
        url += '%';
        url += hex[c >> 4];
        url += hex[c & 15];
      }
    }
    part.clear();
    return true;
  };
  for (const char c : name) {
    if (c == '/' || c == '\\') {
      if (!flush()) return {};
      url += '/';
    } else {
      part += c;
    }
  }
  if (!flush()) return {};
  return url;
}

std::uint64_t FetchQueue::request(platform::DataFiles::Done done) {
  const std::uint64_t id = next_id_++;
  // Asked after poll 5, this gets 6; poll() raises polls_ to 6 before comparing, so it can
  // complete there.
  requests_.push_back({id, id, polls_ + 1, std::move(done)});
  return id;
}

void FetchQueue::share(std::uint64_t with, platform::DataFiles::Done done) {
  requests_.push_back({next_id_++, with, polls_ + 1, std::move(done)});
}

void FetchQueue::arrive(std::uint64_t id, std::string text) {
  // An answer no queued request wants is dropped, as nothing would ever erase it from answers_.
  for (const Request& r : requests_) {
    if (r.answer == id) {
      answers_.insert_or_assign(id, std::move(text));
      return;
    }
  }
}

void FetchQueue::poll() {
  ++polls_;
  std::vector<std::pair<platform::DataFiles::Done, std::string>> due;
  while (!requests_.empty() && requests_.front().asked_before_poll <= polls_) {
    const std::uint64_t wanted = requests_.front().answer;
    const auto answer = answers_.find(wanted);
    if (answer == answers_.end()) break;  // later answers wait: completions keep request order
    bool shared = false;
    // The text is copied while a later request still needs it; the last taker moves it out and
    // erases the entry.
    for (std::size_t i = 1; i < requests_.size() && !shared; ++i) {
      shared = requests_[i].answer == wanted;
    }
    due.emplace_back(std::move(requests_.front().done),
                     shared ? answer->second : std::move(answer->second));
    if (!shared) answers_.erase(answer);
    requests_.pop_front();
  }
  // After the bookkeeping: a completion may ask for the next file.
  for (auto& [done, text] : due) {
    if (done) done(std::move(text));
  }
}

}  // namespace web

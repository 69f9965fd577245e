#pragma once
// The bookkeeping of the app data file read on the web: requests are answered by the browser
// whenever it likes, but completions run from poll() in request order and never in the frame
// that asked (a request made after poll P completes in poll P + 1 at the earliest).
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "platform/files.h"

namespace web {

// The address of a data file relative to the page, "data/<name>" with every part escaped; empty
// for a name that is absolute, climbs out with "..", or is empty.
std::string data_file_url(const std::string& name);

class FetchQueue {
 public:
  // Returns the id the answer must carry.
  std::uint64_t request(platform::DataFiles::Done done);
  // A request answered by the answer to `with` (a file asked for again while on its way): the
  // browser fetches it once. Completes in request order like any other.
  void share(std::uint64_t with, platform::DataFiles::Done done);
  // The browser's answer (empty text on failure). Unknown ids are ignored.
  void arrive(std::uint64_t id, std::string text);
  void poll();
  int pending() const { return int(requests_.size()); }

 private:
  struct Request {
    std::uint64_t id;
    std::uint64_t answer;  // the id whose answer it takes: its own, or the one it shares
    std::uint64_t asked_before_poll;
    platform::DataFiles::Done done;
  };
  std::deque<Request> requests_;
  std::map<std::uint64_t, std::string> answers_;
  std::uint64_t polls_ = 0;
  std::uint64_t next_id_ = 1;
};

}  // namespace web

#include "backends/web/fetch_files.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <memory>

namespace web {
namespace {

struct Ticket {
  FetchDataFiles* files;
  std::uint64_t id;
};

void finish(emscripten_fetch_t* fetch, bool ok) {
  std::unique_ptr<Ticket> ticket(static_cast<Ticket*>(fetch->userData));
  std::string text;
  if (ok && fetch->status == 200 && fetch->data != nullptr) {
    text.assign(fetch->data, std::size_t(fetch->numBytes));
  }
  emscripten_fetch_close(fetch);
  ticket->files->arrive(ticket->id, std::move(text));
}

void on_success(emscripten_fetch_t* fetch) {
  finish(fetch, true);
}
void on_error(emscripten_fetch_t* fetch) {
  finish(fetch, false);
}

struct BytesTicket {
  std::function<void(bool, std::string)> done;
};

void bytes_arrived(emscripten_fetch_t* fetch, bool ok) {
  std::unique_ptr<BytesTicket> ticket(static_cast<BytesTicket*>(fetch->userData));
  ok = ok && fetch->status == 200 && fetch->data != nullptr;
  std::string bytes;
  if (ok) bytes.assign(fetch->data, std::size_t(fetch->numBytes));
  emscripten_fetch_close(fetch);
  ticket->done(ok, std::move(bytes));
}

void on_bytes(emscripten_fetch_t* fetch) {
  bytes_arrived(fetch, true);
}
void on_bytes_error(emscripten_fetch_t* fetch) {
  bytes_arrived(fetch, false);
}

}  // namespace

void fetch_bytes(const std::string& url, std::function<void(bool, std::string)> done) {
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.onsuccess = on_bytes;
  attr.onerror = on_bytes_error;
  attr.userData = new BytesTicket{std::move(done)};
  emscripten_fetch(&attr, url.c_str());
}

void FetchDataFiles::arrive(std::uint64_t id, std::string text) {
  for (auto it = on_the_way_.begin(); it != on_the_way_.end(); ++it) {
    if (it->second == id) {
      on_the_way_.erase(it);
      break;
    }
  }
  queue_.arrive(id, std::move(text));
}

void FetchDataFiles::read(const std::string& name, Done done) {
  // The catalogue is read twice at start-up, both reads in one frame: one download serves both.
  if (const auto going = on_the_way_.find(name); going != on_the_way_.end()) {
    queue_.share(going->second, std::move(done));
    return;
  }
  const std::uint64_t id = queue_.request(std::move(done));
  const std::string url = data_file_url(name);
  if (url.empty()) {
    queue_.arrive(id, {});
    return;
  }
  on_the_way_[name] = id;
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.onsuccess = on_success;
  attr.onerror = on_error;
  attr.userData = new Ticket{this, id};
  emscripten_fetch(&attr, url.c_str());
}

}  // namespace web

#include "backends/web/fetch_files.h"

#include <emscripten.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace web {
namespace {

using Arrival = engine::Callback<void(bool, std::string)>;

std::map<int, Arrival>& waiting() {
  static std::map<int, Arrival> tickets;
  return tickets;
}

// clang-format off
// The browser's fetch: sent at once (no database opened first, no XHR), answered into the
// wasm heap; a missing file or a failed request answers with nothing. A file the page fetched
// ahead (page.js, `numboxEarly`) is taken from there, once.
EM_JS(void, page_fetch, (const char* url, int ticket), {
  const u = UTF8ToString(url);
  const ahead = Module.numboxEarly && Module.numboxEarly[u];
  if (ahead) delete Module.numboxEarly[u];
  (ahead || fetch(u)
    .then((r) => (r.ok ? r.arrayBuffer() : null))
    .catch(() => null))
    .then((b) => {
      const bytes = b ? new Uint8Array(b) : null;
      const at = bytes && bytes.length ? _malloc(bytes.length) : 0;
      if (at) HEAPU8.set(bytes, at);
      _numbox_fetched(ticket, at, bytes ? bytes.length : 0, bytes ? 1 : 0);
    });
});
// clang-format on

}  // namespace

void fetch_bytes(const std::string& url, engine::Callback<void(bool, std::string)> done) {
  static int next_ticket = 0;
  const int ticket = ++next_ticket;
  waiting()[ticket] = std::move(done);
  page_fetch(url.c_str(), ticket);
}

}  // namespace web

// Called by page_fetch with the bytes it put in the heap (ours to free).
extern "C" EMSCRIPTEN_KEEPALIVE void numbox_fetched(int ticket, char* bytes, int size, int ok) {
  std::string data;
  if (bytes != nullptr) {
    data.assign(bytes, std::size_t(size));
    std::free(bytes);
  }
  auto& tickets = web::waiting();
  const auto it = tickets.find(ticket);
  if (it == tickets.end()) return;
  web::Arrival done = std::move(it->second);
  tickets.erase(it);
  done(ok != 0, std::move(data));
}

namespace web {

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
  fetch_bytes(url,
              [this, id](bool ok, std::string text) { arrive(id, ok ? std::move(text) : ""); });
}

}  // namespace web

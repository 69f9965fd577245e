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

}  // namespace

void FetchDataFiles::read(const std::string& name, Done done) {
  const std::uint64_t id = queue_.request(std::move(done));
  const std::string url = data_file_url(name);
  if (url.empty()) {
    queue_.arrive(id, {});
    return;
  }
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

#include "backends/web/fetch_files.h"

#include <emscripten.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace web {
namespace {

// Callbacks waiting for the browser's answers, by the ticket each answer carries.
template <class Arrival>
class Tickets {
 public:
  int add(Arrival done) {
    waiting_[++last_] = std::move(done);
    return last_;
  }
  // Its callback, once; an empty one for an unknown ticket.
  Arrival take(int ticket) {
    const auto it = waiting_.find(ticket);
    if (it == waiting_.end()) return {};
    Arrival done = std::move(it->second);
    waiting_.erase(it);
    return done;
  }

 private:
  std::map<int, Arrival> waiting_;
  int last_ = 0;
};

using Arrival = engine::Callback<void(bool, std::string)>;
using PictureArrival = engine::Callback<void(bool, DecodedPicture)>;

Tickets<Arrival>& file_tickets() {
  static Tickets<Arrival> tickets;
  return tickets;
}

Tickets<PictureArrival>& picture_tickets() {
  static Tickets<PictureArrival> tickets;
  return tickets;
}

void (*g_after_arrival)() = nullptr;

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

// The browser decodes, straight alpha and no colour management, as the file says. A 2D canvas
// keeps its pixels premultiplied, so the colours of translucent ones come back rounded; once
// premultiplied again they are exactly the file's. Only the pixels enter the heap, never the
// file; a file that did not come answers with no pixels and no reason.
EM_JS(void, page_fetch_picture, (const char* url, int ticket), {
  fetch(UTF8ToString(url))
    .then((r) => (r.ok ? r.blob() : null))
    .catch(() => null)
    .then((blob) => {
      if (!blob) return _numbox_decoded(ticket, 0, 0, 0, 0);
      createImageBitmap(blob, { premultiplyAlpha: 'none', colorSpaceConversion: 'none' })
        .then((b) => {
          const w = b.width, h = b.height;
          const c = typeof OffscreenCanvas != 'undefined' ? new OffscreenCanvas(w, h)
            : Object.assign(document.createElement('canvas'), { width: w, height: h });
          const g = c.getContext('2d', { willReadFrequently: true });
          g.drawImage(b, 0, 0);
          b.close();
          const px = g.getImageData(0, 0, w, h).data;
          const at = _malloc(px.length);
          if (!at) throw new Error('no room for ' + w + 'x' + h + ' pixels');
          HEAPU8.set(px, at);
          return [at, w, h];
        })
        .then((p) => _numbox_decoded(ticket, p[0], p[1], p[2], 0), (e) => {
          const why = String((e && e.message) || e) || 'not a picture';
          const n = lengthBytesUTF8(why) + 1, at = _malloc(n);
          stringToUTF8(why, at, n);
          _numbox_decoded(ticket, 0, 0, 0, at);
        });
    });
});
// clang-format on

}  // namespace

void after_each_arrival(void (*hook)()) {
  g_after_arrival = hook;
}

void fetch_bytes(const std::string& url, engine::Callback<void(bool, std::string)> done) {
  page_fetch(url.c_str(), file_tickets().add(std::move(done)));
}

void fetch_picture(const std::string& url, engine::Callback<void(bool, DecodedPicture)> done) {
  page_fetch_picture(url.c_str(), picture_tickets().add(std::move(done)));
}

}  // namespace web

// Called by page_fetch with the bytes it put in the heap (ours to free).
extern "C" EMSCRIPTEN_KEEPALIVE void numbox_fetched(int ticket, char* bytes, int size, int ok) {
  std::string data;
  if (bytes != nullptr) {
    data.assign(bytes, std::size_t(size));
    std::free(bytes);
  }
  if (web::Arrival done = web::file_tickets().take(ticket)) done(ok != 0, std::move(data));
  if (web::g_after_arrival != nullptr) web::g_after_arrival();
}

// Called by page_fetch_picture with the pixels, or the reason, it put in the heap (ours to free).
extern "C" EMSCRIPTEN_KEEPALIVE void numbox_decoded(int ticket, unsigned char* pixels, int width,
                                                    int height, char* why) {
  web::DecodedPicture picture;
  if (pixels != nullptr) {
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(pixels, pixels + std::size_t(width) * std::size_t(height) * 4);
    std::free(pixels);
  }
  if (why != nullptr) {
    picture.error = why;
    std::free(why);
  }
  const bool arrived = pixels != nullptr || why != nullptr;
  if (web::PictureArrival done = web::picture_tickets().take(ticket)) {
    done(arrived, std::move(picture));
  }
  if (web::g_after_arrival != nullptr) web::g_after_arrival();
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
  if (const auto first = first_reads_.find(name); first != first_reads_.end()) {
    const engine::Callback<void()> run = std::move(first->second);
    first_reads_.erase(first);
    run();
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

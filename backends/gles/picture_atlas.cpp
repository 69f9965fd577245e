/*
 * Keeps track of which named pictures have a place on a texture page and which still wait for
 * theirs. Descriptions are read into temporary tables first and taken over only when they hold
 * together. A page's number is its index in pages_, with 0 for the first page, and both name maps
 * refer to pages by it, so entries are not removed when a page fails. Loading a later page moves
 * its names from waiting_ to pictures_; dropping it erases them from both.
 */
#include "backends/gles/picture_atlas.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "json/json_text.h"

namespace gles {

namespace {

using numbox::json::Value;

// Sides up to here convert to float exactly, so the bounds test in read_page compares against the
// true size.
constexpr std::int64_t kLargestSide = 16384;

// Four numbers, into `out`.
bool four_numbers(const Value& j, float (&out)[4]) {
  // On failure `out` may be partly written: a bad third number leaves the first two set. Callers
  // give up on the whole page then.
  if (!j.IsArray() || j.Size() != 4) return false;
  for (rapidjson::SizeType k = 0; k < 4; ++k) {
    // A number past the float range has no float: the cast would be undefined.
    if (!j[k].IsNumber() || !(std::fabs(j[k].GetDouble()) <= FLT_MAX)) return false;
    out[k] = static_cast<float>(j[k].GetDouble());
  }
  return true;
}

// Takes a whole number from 1 to kLargestSide; a fraction, a text or a missing member fails and
// leaves `out` as it was.
bool side(const Value& j, const char* key, int& out) {
  const Value* v = numbox::json::member(j, key);
  if (v == nullptr || !v->IsInt() || v->GetInt() <= 0 || v->GetInt() > kLargestSide) return false;
  out = v->GetInt();
  return true;
}

// What read_page fills in place of the atlas, so a description that fails halfway leaves the atlas
// untouched.
struct PageText {
  int width = 0, height = 0;
  std::map<std::string, Picture> pictures;
};

// The size and pictures of one page's description.
bool read_page(const numbox::json::JsonText& read, int page, PageText& out, std::string& error) {
  const Value& j = read.document;
  if (!read.ok() || !j.IsObject()) {
    error = "not JSON";
    return false;
  }
  // Only presence is checked here; a width or height that is there but unusable gets its own error
  // below.
  const Value* pictures = numbox::json::member(j, "pictures");
  if (pictures == nullptr || !pictures->IsObject() || numbox::json::member(j, "width") == nullptr ||
      numbox::json::member(j, "height") == nullptr) {
    error = "no width, height or pictures";
    return false;
  }
  if (!side(j, "width", out.width) || !side(j, "height", out.height)) {
    error = "no atlas size";
    return false;
  }
  for (const auto& entry : pictures->GetObject()) {
    const std::string name(numbox::json::text_of(entry.name));
    const Value& p = entry.value;
    Picture pic;
    pic.page = page;
    float rect[4];
    const Value* r = numbox::json::member(p, "rect");  // null for what is not an object
    if (r == nullptr || !four_numbers(*r, rect)) {
      error = "picture \"" + name + "\" has no rect of 4 numbers";
      return false;
    }
    pic.x = rect[0];
    pic.y = rect[1];
    pic.w = rect[2];
    pic.h = rect[3];
    // Touching the far edge is allowed: on a page 256 wide, x 200 with w 56 ends at 256 and
    // passes, while w 57 fails. Empty rectangles are refused.
    if (pic.x < 0 || pic.y < 0 || pic.w <= 0 || pic.h <= 0 ||
        pic.x + pic.w > static_cast<float>(out.width) ||
        pic.y + pic.h > static_cast<float>(out.height)) {
      error = "picture \"" + name + "\" lies outside the atlas";
      return false;
    }
    // The border is optional; without one the margins stay 0 and the picture is not sliced.
    if (const Value* b = numbox::json::member(p, "border");
        b != nullptr && !four_numbers(*b, pic.border)) {
      error = "picture \"" + name + "\" has a border that is not 4 numbers";
      return false;
    }
    out.pictures[name] = pic;
  }
  return true;
}

// A later page's name becomes a file name beside the first: nothing that leaves the folder.
bool plain_name(const std::string& name) {
  // Dots and slashes are not among the allowed characters, so a name such as "../x" is refused
  // before load_page builds a path from it.
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

// Builds everything in locals and moves it in at the end, so each early return leaves the atlas as
// it was. Success replaces all pages, open ones included, so add_open_page has to come after it.
bool PictureAtlas::parse(const std::string& json_text, std::string& error) {
  const numbox::json::JsonText read = numbox::json::parse_json_text(json_text);
  PageText first;
  if (!read_page(read, 0, first, error)) return false;
  std::vector<PicturePage> pages(1);
  pages[0].width = first.width;
  pages[0].height = first.height;
  pages[0].loaded = true;
  std::map<std::string, int> waiting;
  if (const Value* later = numbox::json::member(read.document, "later")) {
    if (!later->IsObject()) {
      error = "\"later\" is not a list of atlases";
      return false;
    }
    for (const auto& entry : later->GetObject()) {
      const std::string page_name(numbox::json::text_of(entry.name));
      const Value& names = entry.value;
      if (!plain_name(page_name) || !names.IsArray()) {
        error = "later atlas \"" + page_name + "\" is not a plain name with a list of pictures";
        return false;
      }
      // The size before the push is the new page's index: the first later page gets 1, the next 2.
      const int page = static_cast<int>(pages.size());
      pages.push_back({page_name});
      for (const Value& n : names.GetArray()) {
        if (!n.IsString()) {
          error = "later atlas \"" + page_name + "\" names a picture that is not a text";
          return false;
        }
        const std::string name(numbox::json::text_of(n));
        // emplace reports false for a name already waiting, so this also catches one listed twice
        // for the same page.
        if (first.pictures.count(name) != 0 || !waiting.emplace(name, page).second) {
          error = "picture \"" + name + "\" is in two atlases";
          return false;
        }
      }
    }
  }
  pages_ = std::move(pages);
  pictures_ = std::move(first.pictures);
  waiting_ = std::move(waiting);
  return true;
}

// Gives places to the pictures of a later page. For a page that is not open, only names already
// waiting for it are taken; others in its description are ignored.
bool PictureAtlas::add_page(int page, const std::string& json_text, std::string& error) {
  if (page <= 0 || !valid(page)) {
    error = "no later atlas " + std::to_string(page);
    return false;
  }
  PageText text;
  if (!read_page(numbox::json::parse_json_text(json_text), page, text, error)) return false;
  PicturePage& into = pages_[page];
  // An open page promised no names, so all of its pictures are taken here. emplace leaves a name
  // that already has a place alone.
  if (into.open) {
    // The first page keeps its own.
    for (const auto& [name, picture] : text.pictures) pictures_.emplace(name, picture);
    into.open = false;
  }
  // The first description says where each name lives; names it gave this page and the page
  // lacks are forgotten.
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (it->second != page) {
      ++it;
      continue;
    }
    // Either way the name stops waiting, so a picture the page turned out to lack does not have
    // the page asked for again.
    if (const auto p = text.pictures.find(it->first); p != text.pictures.end()) {
      pictures_[it->first] = p->second;
    }
    it = waiting_.erase(it);
  }
  into.width = text.width;
  into.height = text.height;
  into.loaded = true;
  return true;
}

// The entry in pages_ stays, because removing it would shift the numbers of the pages after it.
// With its names gone and `open` cleared, neither waiting_page nor open_page offers the page
// again.
void PictureAtlas::drop_page(int page) {
  if (!valid(page)) return;
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    it = it->second == page ? waiting_.erase(it) : std::next(it);
  }
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    it = it->second.page == page ? pictures_.erase(it) : std::next(it);
  }
  pages_[page].loaded = false;
  pages_[page].open = false;
}

void PictureAtlas::add_open_page(const std::string& name) {
  // Index 0 is reserved for the first page; without this an open page added to an empty atlas
  // would become page 0, which load_page refuses.
  if (pages_.empty()) pages_.resize(1);
  PicturePage p{name};
  p.open = true;
  pages_.push_back(p);
}

// Reads the description, then the picture, then checks that they agree. Failed for a page number
// it refuses changes nothing, while the later failures drop the page so it is not tried again
// every frame.
PageLoad PictureAtlas::load_page(int page, const std::string& dir, const Fetch& fetch, Image& image,
                                 std::string& error) {
  if (page <= 0 || !valid(page) || pages_[page].loaded) {
    error = "no later atlas " + std::to_string(page) + " to load";
    return PageLoad::Failed;
  }
  // This reference stays good through add_page and drop_page, as neither resizes pages_.
  PicturePage& p = pages_[page];
  const std::string json_path = dir + "/" + p.name + ".json";
  const std::string png_path = dir + "/" + p.name + ".png";
  std::string text, why;
  const bool have_json = read_text_file(json_path, text);
  // The picture only with its description at hand: a reader may hand it over only once.
  const ImageLoad png =
      have_json ? load_rgba_premultiplied(png_path, image, why) : ImageLoad::Missing;
  if (!have_json || png == ImageLoad::Missing) {
    if (fetch) {
      // One flag covers both files: if neither is here on the first call, both are asked for, and
      // a later call that finds only the description just waits.
      if (!p.asked) {
        if (!have_json) fetch(json_path);
        fetch(png_path);
      }
      p.asked = true;
      return PageLoad::Waiting;
    }
    error = "no picture atlas at " + (have_json ? png_path : json_path);
    drop_page(page);
    return PageLoad::Failed;
  }
  if (png == ImageLoad::Damaged) {
    error = "picture atlas picture: " + why;
    drop_page(page);
    return PageLoad::Failed;
  }
  if (!add_page(page, text, why)) {
    error = "picture atlas " + json_path + " is damaged: " + why;
    drop_page(page);
    return PageLoad::Failed;
  }
  // The expected size is known only after add_page, so a mismatch has to take back the places just
  // given. Texture coordinates are divided by the described size: x 100 of 200 gives 0.5, which on
  // a texture 400 wide would be pixel 200.
  if (image.width != p.width || image.height != p.height) {
    error = "picture atlas " + png_path + " is not the size " + json_path + " gives";
    drop_page(page);
    return PageLoad::Failed;
  }
  return PageLoad::Loaded;
}

// Makes the page if needed and counts it as loaded. The last call's size holds for the whole page,
// so calls for one page should pass the same one. The name leaves waiting_, so it is not both
// placed and awaited.
void PictureAtlas::add(const std::string& name, const Picture& picture, int width, int height) {
  if (picture.page < 0) return;
  if (static_cast<int>(pages_.size()) <= picture.page) pages_.resize(picture.page + 1);
  PicturePage& p = pages_[picture.page];
  p.width = width;
  p.height = height;
  p.loaded = true;
  pictures_[name] = picture;
  waiting_.erase(name);
}

// The pointer survives adding other names, as map entries do not move, but not dropping its page
// or a new parse. A picture not yet painted is returned too, so callers must look at `unpainted`.
const Picture* PictureAtlas::find(const std::string& name) const {
  const auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : &it->second;
}

// An unknown name is ignored, so a picture dropped in the meantime does no harm.
void PictureAtlas::painted(const std::string& name) {
  if (const auto it = pictures_.find(name); it != pictures_.end()) it->second.unpainted = false;
}

// A picture that has its place, or whose page was dropped, gives -1 just like an unknown name.
int PictureAtlas::waiting_page(const std::string& name) const {
  const auto it = waiting_.find(name);
  return it == waiting_.end() ? -1 : it->second;
}

// Starts past the first page, which is never open, and gives the lowest number when several are
// pending.
int PictureAtlas::open_page() const {
  for (std::size_t page = 1; page < pages_.size(); ++page) {
    if (pages_[page].open && !pages_[page].loaded) return static_cast<int>(page);
  }
  return -1;
}

}  // namespace gles

/*
 * Moves the files the page fetched early out of JavaScript into maps keyed by asset path, and
 * serves them from there. Files are copied out on each read, while a picture is moved out once and
 * leaves a marker behind.
 */
#include "backends/web/asset_files.h"

#include <emscripten.h>

#include <vector>

namespace web {
namespace {

// page.js keeps each fetched file as `Module.numboxAssets[name]`, a Uint8Array.
EM_JS(int, prefetched_count, (), {
  Module.numboxAssetNames = Object.keys(Module.numboxAssets || {});
  return Module.numboxAssetNames.length;
});
EM_JS(int, prefetched_name_length, (int i),
      { return lengthBytesUTF8(Module.numboxAssetNames[i]); });
EM_JS(int, prefetched_size, (int i),
      { return Module.numboxAssets[Module.numboxAssetNames[i]].length; });
EM_JS(void, prefetched_copy, (int i, char* name, int name_size, char* bytes), {
  const n = Module.numboxAssetNames[i];
  stringToUTF8(n, name, name_size);
  HEAPU8.set(Module.numboxAssets[n], bytes);
});
EM_JS(void, prefetched_drop, (), {
  Module.numboxAssets = {};
  Module.numboxAssetNames = [];
});

}  // namespace

void AssetFiles::take_prefetched() {
  // This call also fixes the list of names that the index in the calls below refers to, so it must
  // come first.
  const int count = prefetched_count();
  for (int i = 0; i < count; ++i) {
    // One byte more than the UTF-8 length, for the terminating zero.
    std::vector<char> name(std::size_t(prefetched_name_length(i)) + 1);
    std::string bytes(std::size_t(prefetched_size(i)), '\0');
    prefetched_copy(i, name.data(), int(name.size()), bytes.data());
    files_["/assets/" + std::string(name.data())] = std::move(bytes);
  }
  prefetched_drop();
}

bool AssetFiles::read(const std::string& path, std::string& out) const {
  const auto it = files_.find(path);
  if (it == files_.end()) return false;
  out = it->second;
  return true;
}

bool AssetFiles::take_picture(const std::string& path, DecodedPicture& out) {
  const auto it = pictures_.find(path);
  if (it == pictures_.end()) return false;
  out = std::move(it->second);
  // The entry stays, so has() remains true; a second take also returns true, but brings only this
  // error.
  it->second = DecodedPicture{};
  it->second.error = "handed over already";
  return true;
}

}  // namespace web

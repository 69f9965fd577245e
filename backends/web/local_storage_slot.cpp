#include "backends/web/local_storage_slot.h"

#include <emscripten.h>

#include <cstdlib>

namespace web {
namespace {

// A malloc'd copy of the item, or 0 when absent or storage is unavailable.
// clang-format off
EM_JS(char*, storage_get, (const char* name), {
  try {
    const text = window.localStorage.getItem(UTF8ToString(name));
    if (text === null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
  } catch (e) {
    return 0;
  }
});
// clang-format on

// clang-format off
EM_JS(int, storage_set, (const char* name, const char* text), {
  try {
    window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

}  // namespace

std::optional<std::string> LocalStorageSlot::read(const std::string& name) const {
  char* text = storage_get(name.c_str());
  if (text == nullptr) return std::nullopt;
  std::string result(text);
  std::free(text);
  return result;
}

bool LocalStorageSlot::write(const std::string& name, const std::string& text) {
  return storage_set(name.c_str(), text.c_str()) != 0;
}

}  // namespace web

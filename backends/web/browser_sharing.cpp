/*
 * Opens the browser's share sheet, or copies the text to the clipboard where there is none, and
 * reports which way was taken. The answer is returned at once, before the sheet or the clipboard
 * promise settles.
 */
#include "backends/web/browser_sharing.h"

#include <emscripten.h>

namespace web {
namespace {

// 1: handed to the share sheet; 2: copied. A refused sheet (the player closed it) is theirs.
// clang-format off
EM_JS(int, page_share, (const char* subject, const char* text), {
  const title = UTF8ToString(subject);
  const body = UTF8ToString(text);
  if (navigator.share) {
    // Closing the sheet rejects the promise; without the catch that would surface as an unhandled
    // rejection.
    navigator.share({title: title, text: body}).catch(() => {});
    return 1;
  }
  const fallback = () => {
    const area = document.createElement("textarea");
    area.value = body;
    document.body.appendChild(area);
    area.select();
    try { document.execCommand("copy"); } catch (e) {}
    area.remove();
  };
  if (navigator.clipboard && navigator.clipboard.writeText) {
    // A refused clipboard write runs the textarea copy later, after page_share has returned.
    navigator.clipboard.writeText(body).catch(fallback);
  } else {
    fallback();
  }
  Module.numboxLastCopy = body;
  return 2;
});
// clang-format on

}  // namespace

platform::ShareOutcome BrowserSharing::send_text(const std::string& subject,
                                                 const std::string& text) {
  return page_share(subject.c_str(), text.c_str()) == 1 ? platform::ShareOutcome::Sheet
                                                        : platform::ShareOutcome::Copied;
}

}  // namespace web

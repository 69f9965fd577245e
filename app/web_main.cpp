// The numbox web page's program: the game on the page's canvas, driven by the browser.
#include <utility>

#include "backends/web/web_app.h"
#ifdef NUMBOX_WEB_TEST_HOOK
#include "app/state_report.h"
#endif
#include "scenes/game_registry.h"
#include "ui/spoken_words.h"

int main() {
  web::AppHooks hooks;
  hooks.register_game = numbox::register_game;
#ifdef NUMBOX_WEB_TEST_HOOK
  hooks.state_report = numbox::state_report_json;
#endif
  hooks.accessibility = numbox::accessibility_json;
  web::start(std::move(hooks));
  return 0;
}

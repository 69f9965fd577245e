// The numbox web page's program: the game on the page's canvas, driven by the browser.
#include <utility>

#include "app/state_report.h"
#include "backends/web/web_app.h"
#include "scenes/game_registry.h"
#include "ui/spoken_words.h"

int main() {
  web::AppHooks hooks;
  hooks.register_game = numbox::register_game;
  hooks.state_report = numbox::state_report_json;
  hooks.accessibility = numbox::accessibility_json;
  web::start(std::move(hooks));
  return 0;
}

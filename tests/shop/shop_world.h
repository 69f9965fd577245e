#pragma once
// The shipped game brought to its shop: a stage screen first (as a player comes from it), the
// saved state a test needs, then "ShopScene" with its list made.
#include <functional>
#include <string>

#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "save/saved_keys.h"
#include "shop/shop_controller.h"
#include "shop/shop_item_script.h"
#include "tests/scenarios/play.h"

namespace shop_tests {

struct ShopWorld {
  explicit ShopWorld(int stage, int gems,
                     const std::function<void(testing_support::TestWorld&)>& before = {},
                     testing_support::TestWorldOptions options = {})
      : w(options) {
    ready = around::stage_ready(w);
    if (!ready) return;
    w.saved().set(numbox::keys::kCurStage, stage);
    w.saved().set(numbox::keys::kGemNumSave, gems);
    if (before) before(w);
    w.world().load_scene("ShopScene");
    ready = around::run_until(w, [&] {
      const numbox::ShopController* c = controller();
      return c != nullptr && static_cast<int>(c->m_lItems.size()) == c->TotalItemNum;
    });
    w.run(0.3);  // the wallet's first read
  }

  numbox::ShopController* controller() { return w.world().find_first<numbox::ShopController>(); }
  numbox::ShopItemScript& item(int id) {
    return *controller()->m_lItems.at(static_cast<std::size_t>(id)).get();
  }
  // Scrolls the list so the entry's row is in view, then taps it.
  bool tap_item(int id) {
    numbox::ShopController& c = *controller();
    c.m_scrollView->scroll_to(static_cast<float>(id / c.m_grid->columns) * c.m_grid->cell.y);
    const bool ok = w.tap("ShopItem" + std::to_string(id));
    w.play_finger();
    return ok;
  }
  bool tap(const std::string& name) {
    const bool ok = w.tap(name);
    w.play_finger();
    return ok;
  }
  template <class Key>
  int stored(const Key& key) {
    return w.saved().get(key);
  }
  int log_count(const std::string& text) {
    int n = 0;
    for (const auto& l : w.log().lines()) n += l.text == text;
    return n;
  }

  testing_support::TestWorld w;
  bool ready = false;
};

}  // namespace shop_tests

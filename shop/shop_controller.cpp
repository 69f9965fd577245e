#include "shop/shop_controller.h"

#include <algorithm>
#include <string>

#include "context/game_context.h"
#include "core/game_manager.h"
#include "daily/daily_play.h"
#include "engine/game_object.h"
#include "engine/ui/grid.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/world.h"
#include "shop/read_json_tileset.h"
#include "shop/shop_item_script.h"

namespace numbox {

namespace {
// UI units kept free at each side of the list, and added to its columns' width for the view.
constexpr float kSideRoom = 80, kViewPad = 20;
}  // namespace

void ShopController::start() {
  daily::close_daily(world());    // the shop's way on is the catalogue's next stage
  game(world()).replayStage = 0;  // the shop's way on is the next stage
  currentStage = GameManager::StoredStage(world());
  // Listed before the first frame, so the screen fades in over its skins; a catalogue still on
  // its way is waited for.
  AddItems();
}

void ShopController::AddItems() {
  // The catalogue's fetch began in the first scene; a slow one is waited for, not read empty.
  if (!ReadJsonTileset::INSTANCE(world())->loaded()) {
    // Re-arms itself with the same delay, so the wait lasts until the catalogue has loaded.
    invoke(&ShopController::AddItems, kListDelay);
    return;
  }
  List();
}

void ShopController::List() {
  for (int id = 0; id < TotalItemNum; ++id) {
    if (const Result<void> added = AddItem(id); !added) return world().fail(added.error());
  }
}

Result<void> ShopController::AddItem(int id) {
  engine::GameObject* parent = m_grid != nullptr ? &m_grid->object() : &object();
  engine::GameObject* copy = world().instantiate(m_gObjSampleItem, parent);
  if (copy == nullptr) return {};
  copy->set_name("ShopItem" + std::to_string(id));
  ShopItemScript* item = copy->get<ShopItemScript>();
  if (item == nullptr) return {};
  item->m_cParent = this;
  // Shown once filled: an entry the catalogue cannot fill stops the listing unseen.
  copy->set_active(false);
  if (Result<void> filled = item->SetInfo(id); !filled) return filled;
  copy->set_active(true);
  m_lItems.emplace_back(item);
  Relayout();
  if (m_scrollView != nullptr) m_scrollView->scroll_to(0);
  return {};
}

void ShopController::update(float) {
  const float width = engine::ui_width(world());
  if (width == laid_for_width_ || m_grid == nullptr) return;
  laid_for_width_ = width;
  // A landscape window lays the skins out across its width instead of a long narrow column.
  const int fit = static_cast<int>((width - 2 * kSideRoom) / m_grid->cell.x);
  const int columns = std::clamp(fit, 2, kMostColumns);
  if (columns == m_grid->columns) return;
  m_grid->columns = columns;
  if (m_scrollView != nullptr) {
    m_scrollView->set_size(
        {static_cast<float>(columns) * m_grid->cell.x + kViewPad, m_scrollView->size().y});
  }
  Relayout();
  world().mark_dirty();
}

void ShopController::Relayout() {
  if (m_grid == nullptr) return;
  m_grid->reposition();
  if (m_scrollView != nullptr) {
    const int rows = (static_cast<int>(m_lItems.size()) + m_grid->columns - 1) /
                     (m_grid->columns < 1 ? 1 : m_grid->columns);
    m_scrollView->content_height = static_cast<float>(rows) * m_grid->cell.y;
  }
}

void ShopController::SelectItem(ShopItemScript* itemScript) {
  // Choosing the current entry again changes nothing and does not call SelectID a second time.
  if (itemScript == m_cCurScript.get()) return;
  m_cCurScript = engine::Ref<ShopItemScript>(itemScript);
  for (std::size_t i = 0; i < m_lItems.size(); ++i) {
    ShopItemScript* entry = m_lItems[i].get();
    // Entries are held by Ref, so one whose object has been destroyed reads as null and is passed
    // over.
    if (entry == nullptr) continue;
    const bool current = entry == itemScript;
    entry->SetSelected(current);
    if (current) entry->SelectID(static_cast<int>(i));
  }
}

void ShopController::ShowUse() {
  for (const engine::Ref<ShopItemScript>& entry : m_lItems) {
    if (ShopItemScript* item = entry.get()) item->ShowUse();
  }
}

void ShopController::ClearAll() {
  for (const engine::Ref<ShopItemScript>& entry : m_lItems) {
    if (ShopItemScript* item = entry.get()) {
      // Gone from the grid now; the object itself goes at the end of the frame.
      item->object().set_active(false);
      world().remove(item->object());
    }
  }
  m_lItems.clear();
  // Must be cleared along with the list, as SelectItem compares against it to decide whether
  // anything changed.
  m_cCurScript.reset();
  List();
}

}  // namespace numbox

#pragma once
// The shop's scrolling list: one entry per skin, copied from the entry template into a grid
// inside a scroll view, before the screen's first frame; a tap makes an entry the current one.
#include <string>
#include <vector>

#include "core/data_error.h"
#include "engine/behaviour.h"
#include "engine/handle.h"

namespace engine {
class Grid;
class ScrollView;
}  // namespace engine

namespace numbox {

class ShopItemScript;

class ShopController : public engine::Behaviour {
 public:
  ENGINE_KIND(ShopController, engine::Behaviour);

  void start() override;
  void update(float dt) override;  // the columns follow the screen's width

  void AddItems();
  Result<void> AddItem(int id);
  void SelectItem(ShopItemScript* itemScript);
  void ClearAll();
  // Every entry's "In use" and "Owned" anew, after the skin in use or an ownership changed.
  void ShowUse();

  std::vector<engine::Ref<ShopItemScript>> m_lItems;
  std::string m_gObjSampleItem;  // the entry template's resource path
  engine::ScrollView* m_scrollView = nullptr;
  engine::Grid* m_grid = nullptr;
  engine::Ref<ShopItemScript> m_cCurScript;
  int TotalItemNum = 0;

  // The stage the skins are locked by, read when the screen starts.
  int currentStage = 1;

  static constexpr float kListDelay = 0.1f;
  // As many columns as the screen's width holds, from two on a phone to this many.
  static constexpr int kMostColumns = 6;

 private:
  void List();
  void Relayout();
  float laid_for_width_ = -1;
};

}  // namespace numbox

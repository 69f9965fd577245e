/*
 * Swaps an in-memory overlay into the world's preference slot for the batch's lifetime, then puts
 * the former store back and replays the held writes into it.
 */
#include "save/save_batch.h"

#include <algorithm>
#include <vector>

#include "engine/world.h"
#include "platform/prefs.h"
#include "save/overlay_prefs.h"

namespace numbox {

namespace {
// The stores of the batches open now (worlds side by side each have their own).
std::vector<const platform::PreferenceStore*>& open_batches() {
  thread_local std::vector<const platform::PreferenceStore*> open;
  return open;
}
bool is_open_batch(const platform::PreferenceStore* store) {
  const auto& open = open_batches();
  return std::find(open.begin(), open.end(), store) != open.end();
}
}  // namespace

SaveBatch::SaveBatch(engine::World& world) : world_(world) {
  platform::PreferenceStore*& slot = world_.platform().prefs;
  // The attract mode's overlay is not in the list, so a batch over it opens its own layer.
  if (slot == nullptr || is_open_batch(slot)) return;
  store_ = slot;
  held_ = std::make_unique<OverlayPrefs>(*store_);
  slot = held_.get();
  open_batches().push_back(slot);
}

SaveBatch::~SaveBatch() {
  if (store_ == nullptr) return;
  auto& open = open_batches();
  // A freed overlay's address left here could match a later overlay's and make a new batch join
  // nothing.
  open.erase(std::find(open.begin(), open.end(), held_.get()));
  world_.platform().prefs = store_;
  held_->apply_to(*store_);
}

}  // namespace numbox

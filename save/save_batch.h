#pragma once
// One game event (a purchase, a finished stage, a skip) written as one batch: while a SaveBatch
// lives, every write to the world's preference store, whoever makes it (the wallet, the services,
// the stage controller), is held and read back from memory; when it ends they reach the store in
// one write_batch, one transaction on the disk, so a crash leaves all of them or none. Batches
// nest: an inner one joins the outer. Removals are not part of the transaction (no event makes
// one); they are applied just before it.
#include <memory>

namespace platform {
class PreferenceStore;
}
namespace engine {
class World;
}

namespace numbox {

class OverlayPrefs;

class SaveBatch {
 public:
  explicit SaveBatch(engine::World& world);
  ~SaveBatch();
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;

 private:
  engine::World& world_;
  platform::PreferenceStore* store_ = nullptr;  // null when joined to an outer batch
  std::unique_ptr<OverlayPrefs> held_;
};

}  // namespace numbox

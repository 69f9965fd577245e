#include "engine/physics.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/volume.h"
#include "engine/world.h"

namespace engine {

void Physics::add(BoxVolume* volume) { volumes_.push_back(volume); }

void Physics::remove(BoxVolume* volume) {
  std::erase(volumes_, volume);
}

void Physics::detect_and_deliver() {
  struct Entry {
    Vec3 min, max;
    ObjectId id;
  };
  std::vector<Entry> live;
  live.reserve(volumes_.size());
  for (BoxVolume* v : volumes_) {
    if (!v->active_and_enabled() || v->object().removal_pending()) continue;
    Entry e;
    v->world_bounds(e.min, e.max);
    e.id = v->object().id();
    live.push_back(e);
  }
  // Sweep along x: only boxes whose x ranges meet are tested further.
  std::sort(live.begin(), live.end(), [](const Entry& a, const Entry& b) { return a.min.x < b.min.x; });
  scratch_.clear();
  for (std::size_t i = 0; i < live.size(); ++i) {
    for (std::size_t j = i + 1; j < live.size() && live[j].min.x < live[i].max.x; ++j) {
      const Entry &a = live[i], &b = live[j];
      if (a.id == b.id) continue;
      if (a.min.y < b.max.y && b.min.y < a.max.y && a.min.z < b.max.z && b.min.z < a.max.z) {
        scratch_.push_back(a.id < b.id ? std::pair{a.id, b.id} : std::pair{b.id, a.id});
      }
    }
  }
  std::sort(scratch_.begin(), scratch_.end());
  scratch_.erase(std::unique(scratch_.begin(), scratch_.end()), scratch_.end());

  std::vector<std::pair<ObjectId, ObjectId>> begins;
  std::set_difference(scratch_.begin(), scratch_.end(), touching_.begin(), touching_.end(),
                      std::back_inserter(begins));
  std::swap(touching_, scratch_);
  for (const auto& [a, b] : begins) {
    GameObject* oa = resolve(a);
    GameObject* ob = resolve(b);
    if (oa == nullptr || ob == nullptr) continue;
    world_.deliver_overlap(*oa, *ob);
    if ((oa = resolve(a)) != nullptr && (ob = resolve(b)) != nullptr) world_.deliver_overlap(*ob, *oa);
  }
}

}  // namespace engine

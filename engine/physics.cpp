#include "engine/physics.h"

#include <algorithm>
#include <functional>

#include "base/sort.h"
#include "engine/game_object.h"
#include "engine/volume.h"
#include "engine/world.h"

namespace engine {

void Physics::add(BoxVolume* volume) {
  volumes_.push_back(volume);
}

void Physics::remove(BoxVolume* volume) {
  std::erase(volumes_, volume);
}

void Physics::detect_and_deliver() {
  struct Entry {
    Vec3 min, max;
    ObjectId id;
    std::size_t order;  // position in registration order
  };
  std::vector<Entry> live;
  live.reserve(volumes_.size());
  for (std::size_t k = 0; k < volumes_.size(); ++k) {
    BoxVolume* v = volumes_[k];
    if (!v->active_and_enabled() || v->object().removal_pending()) continue;
    Entry e;
    v->world_bounds(e.min, e.max);
    e.id = v->object().id();
    e.order = k;
    live.push_back(e);
  }
  // Sweep along x: only boxes whose x ranges meet are tested further.
  engine::sort(live.begin(), live.end(),
               [](const Entry& a, const Entry& b) { return a.min.x < b.min.x; });
  struct Contact {
    std::size_t first, second;  // registration order of the two sides
    ObjectId a, b;              // a registered first
  };
  std::vector<Contact> found;
  scratch_.clear();
  for (std::size_t i = 0; i < live.size(); ++i) {
    for (std::size_t j = i + 1; j < live.size() && live[j].min.x < live[i].max.x; ++j) {
      const Entry &a = live[i], &b = live[j];
      if (a.id == b.id) continue;
      if (a.min.y < b.max.y && b.min.y < a.max.y && a.min.z < b.max.z && b.min.z < a.max.z) {
        scratch_.push_back(a.id < b.id ? std::pair{a.id, b.id} : std::pair{b.id, a.id});
        if (a.order < b.order) {
          found.push_back({a.order, b.order, a.id, b.id});
        } else {
          found.push_back({b.order, a.order, b.id, a.id});
        }
      }
    }
  }
  engine::sort(scratch_.begin(), scratch_.end(), std::less<>());
  scratch_.erase(std::unique(scratch_.begin(), scratch_.end()), scratch_.end());

  // Begins go out in the order the volumes were registered, not in the order of ids: ids reuse
  // slots freed by earlier scenes, and replays must not depend on that history.
  engine::sort(found.begin(), found.end(), [](const Contact& x, const Contact& y) {
    return x.first != y.first ? x.first < y.first : x.second < y.second;
  });
  std::vector<std::pair<ObjectId, ObjectId>> begins;
  for (const Contact& c : found) {
    const auto key = c.a < c.b ? std::pair{c.a, c.b} : std::pair{c.b, c.a};
    if (std::binary_search(touching_.begin(), touching_.end(), key)) continue;
    if (std::find(begins.begin(), begins.end(), std::pair{c.a, c.b}) != begins.end() ||
        std::find(begins.begin(), begins.end(), std::pair{c.b, c.a}) != begins.end()) {
      continue;  // two volumes on one object meet the other once
    }
    begins.emplace_back(c.a, c.b);
  }
  std::swap(touching_, scratch_);
  for (const auto& [a, b] : begins) {
    GameObject* oa = world_.resolve(a);
    GameObject* ob = world_.resolve(b);
    if (oa == nullptr || ob == nullptr) continue;
    world_.deliver_overlap(*oa, *ob);
    if ((oa = world_.resolve(a)) != nullptr && (ob = world_.resolve(b)) != nullptr)
      world_.deliver_overlap(*ob, *oa);
  }
}

}  // namespace engine

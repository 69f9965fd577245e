// World matrices are kept and made again only when a transform on the way to the root changed:
// after any change each one equals the product of the locals, and the stamps of exactly the
// objects whose world moved rise.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/math.h"
#include "tests/engine/bare_world.h"

namespace engine_tests {
namespace {

using engine::GameObject;
using engine::Mat4;

// Multiplies the locals from the root down on every call and keeps nothing, so it can serve as the
// reference for the stored matrices. The parent stands on the left, so a point goes through the
// object's own local matrix first.
Mat4 from_locals(const GameObject& o) {
  return o.parent() != nullptr ? from_locals(*o.parent()) * o.local_matrix() : o.local_matrix();
}

void expect_matrix(const Mat4& got, const Mat4& want, const std::string& what) {
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      EXPECT_NEAR(got.m[c][r], want.m[c][r], 1e-5f) << what << " [" << c << "][" << r << "]";
    }
  }
}

// Read as a whole matrix, or only as a place (which makes the parent's matrix alone).
TEST_F(BareWorld, WorldMatricesFollowEveryChangeOnTheWayToTheRoot) {
  // Each pass builds its own objects, so the second starts with nothing left over from the matrix
  // reads of the first.
  for (const bool matrices : {true, false}) {
    SCOPED_TRACE(matrices ? "read as matrices" : "read as places");
    GameObject& root = world().create("root");
    GameObject& arm = world().create("arm", &root);
    GameObject& hand = world().create("hand", &arm);
    GameObject& other = world().create("other", &root);
    GameObject& loose = world().create("loose");
    const std::vector<GameObject*> all{&root, &arm, &hand, &other, &loose};
    const struct {
      const char* what;
      std::function<void()> change;
      // Exactly the objects whose stamp must change; those left out must keep theirs.
      std::vector<const GameObject*> moved;
    } cases[] = {
        {"the root moves",
         [&] {
           root.set_local_position({1, 2, 3});
         },
         {&root, &arm, &hand, &other}},
        {"the arm turns",
         [&] {
           arm.set_local_rotation({0, 0, 30});
         },
         {&arm, &hand}},
        {"the hand grows",
         [&] {
           hand.set_local_scale({2, 2, 2});
         },
         {&hand}},
        {"the same place again",
         [&] {
           // Sets what the first case already set, so no stamp may change. It depends on the root
           // not having moved since.
           root.set_local_position({1, 2, 3});
         },
         {}},
        {"the arm to the loose one", [&] { arm.set_parent(&loose); }, {&arm, &hand}},
        {"the loose one turns",
         [&] {
           // The arm and hand follow the loose object here because the case before moved them
           // under it.
           loose.set_local_rotation({90, 0, 0});
         },
         {&loose, &arm, &hand}},
        {"twice before a look",
         [&] {
           // Two changes with no read between them; stamps are compared only for being different,
           // so how far they rise is left open.
           loose.set_local_position({0, 1, 0});
           arm.set_local_position({0, 0, 1});
         },
         {&loose, &arm, &hand}},
    };
    const auto look = [&](const GameObject& o, const std::string& what) {
      const Mat4 want = from_locals(o);
      if (matrices) expect_matrix(o.world_matrix(), want, what);
      const engine::Vec3 p = o.world_position(), q = want.transform_point({});
      EXPECT_NEAR(p.x, q.x, 1e-5f) << what;
      EXPECT_NEAR(p.y, q.y, 1e-5f) << what;
      EXPECT_NEAR(p.z, q.z, 1e-5f) << what;
    };
    // Reading everything once settles the matrices before the first stamps are noted.
    for (const GameObject* o : all) look(*o, "at first");
    for (const auto& c : cases) {
      std::map<const GameObject*, std::uint64_t> before;
      for (const GameObject* o : all) before[o] = o->world_stamp();
      c.change();
      for (const GameObject* o : all) {
        const bool moved = std::find(c.moved.begin(), c.moved.end(), o) != c.moved.end();
        // Checks both directions: a moved object with an old stamp fails, and so does an unmoved
        // one with a new stamp.
        EXPECT_EQ(o->world_stamp() != before[o], moved) << c.what << ": " << o->name();
        look(*o, std::string(c.what) + ": " + o->name());
      }
    }
    // By now the arm and hand hang under loose and other under root, so these two are the only
    // roots of this pass.
    for (GameObject* o : {&root, &loose}) world().remove(*o);
    host.frame(0.01f);
  }
}

}  // namespace
}  // namespace engine_tests

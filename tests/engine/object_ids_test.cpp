// Each world keeps its own table of ids: worlds side by side neither see nor spend each other's.
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/world.h"
#include "tests/engine/bare_world.h"

namespace engine_tests {
namespace {

class Probe : public engine::Behaviour {
 public:
  ENGINE_KIND(Probe, engine::Behaviour);
};

TEST(ObjectIds, TwoWorldsSideBySideShareNoId) {
  testing_support::TestWorld a(bare_options()), b(bare_options());
  engine::GameObject& a1 = a.world().create("a1");
  engine::GameObject& a2 = a.world().create("a2");
  // B's table holds none of A's ids, and A's objects spent none of B's: its first is A's first.
  EXPECT_EQ(b.world().resolve(a1.id()), nullptr);
  EXPECT_EQ(b.world().resolve(a2.id()), nullptr);
  engine::GameObject& b1 = b.world().create("b1");
  EXPECT_EQ(b1.id(), a1.id());
  EXPECT_EQ(b.world().resolve(b1.id()), &b1);
  EXPECT_EQ(a.world().resolve(a1.id()), &a1);

  // A removal in one world leaves the other's objects and references as they were.
  const engine::Ref<Probe> in_a(&a1.add<Probe>());
  const engine::Ref<Probe> in_b(&b1.add<Probe>());
  const engine::ObjectId b1_id = b1.id(), a1_id = a1.id();
  b.world().remove(b1);
  b.run(0.05);
  EXPECT_EQ(b.world().resolve(b1_id), nullptr);
  EXPECT_FALSE(in_b);
  EXPECT_EQ(a.world().resolve(a1_id), &a1);
  ASSERT_TRUE(in_a);
  EXPECT_EQ(in_a->object().name(), "a1");
  a.world().remove(a1);
  a.run(0.05);
  EXPECT_FALSE(in_a);
  EXPECT_EQ(a.world().resolve(a1_id), nullptr);
  EXPECT_EQ(a.world().resolve(a2.id()), &a2);
}

}  // namespace
}  // namespace engine_tests

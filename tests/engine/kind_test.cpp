// Telling behaviours apart without the compiler's type information: a class is found as itself
// and as each of its bases, never as a sibling or a class below it, and one without its own
// line counts as its base.
#include "engine/kind.h"

#include <gtest/gtest.h>

#include "tests/engine/bare_world.h"

namespace engine_tests {
namespace {

class Shape : public engine::Behaviour {
 public:
  ENGINE_KIND(Shape, engine::Behaviour);
};
class Box : public Shape {
 public:
  ENGINE_KIND(Box, Shape);
};
class Door : public Shape {
 public:
  ENGINE_KIND(Door, Shape);
};
class PlainBox : public Box {};  // no line of its own: a Box

TEST_F(BareWorld, AKindIsFoundAsItselfAndItsBasesOnly) {
  engine::GameObject& box = world().create("box");
  Box& b = box.add<Box>();
  engine::GameObject& plain = world().create("plain");
  PlainBox& p = plain.add<PlainBox>();

  EXPECT_EQ(box.get<Box>(), &b);
  EXPECT_EQ(box.get<Shape>(), &b);
  EXPECT_EQ(box.get<engine::Behaviour>(), &b);
  EXPECT_EQ(box.get<Door>(), nullptr);
  EXPECT_STREQ(b.kind(), "Box");

  EXPECT_EQ(plain.get<Box>(), &p);
  EXPECT_STREQ(p.kind(), "Box");

  engine::GameObject& shape = world().create("shape");
  shape.add<Shape>();
  EXPECT_EQ(shape.get<Box>(), nullptr);
  EXPECT_EQ(world().find_all<Box>().size(), 2u);
  EXPECT_EQ(engine::kind_cast<Box>(static_cast<engine::Behaviour*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace engine_tests

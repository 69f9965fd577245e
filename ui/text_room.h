#pragma once
// Room for texts grown by the player's text size: how much taller a part of a screen gets with
// its labels, and a column of parts on a panel that opens up by as much, panel and all.
#include <vector>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace numbox::ui {

// How much taller the labels of `part` have grown (itself, shown or not, so a row keeps room for
// a text that comes later, and what is shown under it): those standing one over another add up,
// those side by side count once.
float text_growth(const engine::GameObject& part);

// Parts stacked top to bottom on a panel: each keeps its place, those under a grown part move
// down by its growth, and the panel grows by the whole, about its middle or, `keep_foot`, up
// from its foot (the object's anchor rises by half of it).
class TextColumn : public engine::Behaviour {
 public:
  ENGINE_KIND(TextColumn, engine::Behaviour);
  void start() override { arrange(); }
  void update(float) override { arrange(); }

  void add(engine::GameObject& part);  // the next part down, at the place it stands now
  engine::Ref<engine::Sprite> panel;
  bool keep_foot = false;
  // The parts are the object's children, top to bottom as made (taken when it starts).
  bool stack_children = false;

 private:
  void arrange();

  struct Part {
    engine::Ref<engine::GameObject> object;
    engine::Vec3 at;
  };
  std::vector<Part> parts_;
  engine::Vec2 panel_size_{};
  engine::Vec2 anchor_offset_{};
  bool measured_ = false;
  float laid_for_ = 0;  // the growth the parts stand for now
};

}  // namespace numbox::ui

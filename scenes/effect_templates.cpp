/*
 * Registers factories for the contact burst and six background blocks; nothing is built until a
 * template is instantiated. The burst's shards are made once, and its Burst component throws them
 * out afresh on each enabling, while Ef_PoolOff is given the burst's lifetime. The blocks leave
 * their motion to BgStartMove.
 */
#include "scenes/effect_templates.h"

#include <cmath>
#include <string>

#include "core/game_settings.h"
#include "engine/game_object.h"
#include "engine/mesh.h"
#include "engine/tween.h"
#include "engine/tweens.h"
#include "engine/world.h"
#include "scenes/decoration.h"
#include "scenes/pool.h"

namespace numbox {

namespace {

// Both the number of shards built and the divisor that spreads them round the circle, so they stay
// evenly spaced if it changes.
constexpr int kShards = 7;
constexpr float kShardSize = 0.18f;

// Flies its shards out from the middle each time the burst is switched on.
class Burst : public engine::Behaviour {
 public:
  ENGINE_KIND(Burst, engine::Behaviour);
  void on_enable() override {
    // 0.5 * 0.9 = 0.45 s, so the shards have shrunk away shortly before the burst's lifetime ends.
    const float fly = kBurstSeconds * 0.9f;
    int i = 0;
    for (engine::GameObject* shard : object().children()) {
      // Shards stand 360 / 7, about 51.4 degrees, apart, the first at about 15.4. Reach cycles
      // through 0.55, 0.67 and 0.79, which keeps the ring uneven.
      const float a = 6.2831853f * (static_cast<float>(i) + 0.3f) / kShards;
      const float reach = 0.55f + 0.12f * static_cast<float>(i % 3);
      // A reused burst still has its shards spread, turned and at scale zero from the last flight,
      // so all three are reset before the new tween.
      shard->set_local_position({0, 0.45f, 0});
      shard->set_local_scale({1, 1, 1});
      shard->set_local_rotation({0, 0, 0});
      engine::Tween t(*shard);
      t.move_to(
           {std::cos(a) * reach, 0.75f + 0.1f * static_cast<float>(i % 2), std::sin(a) * reach},
           fly, engine::Ease::QuadOut)
          .join()
          .scale_to(0, fly, engine::Ease::QuadIn)
          .join()
          .rotate_to({90, 180, 0}, fly, engine::Ease::Linear);
      world().tweens().play(std::move(t));
      ++i;
    }
  }
};

engine::GameObject& burst(engine::World& world) {
  engine::GameObject& root = world.create("Burst");
  root.add<Ef_PoolOff>().lifeTime = kBurstSeconds;
  for (int i = 0; i < kShards; ++i) {
    engine::GameObject& shard = world.create("Shard", &root);
    auto& m = shard.add<engine::MeshRenderer>();
    m.shape = engine::MeshShape::RoundedBox;
    m.size = {kShardSize, kShardSize, kShardSize};
    m.set_color(settings(world).palette.ColorPlus);
  }
  root.add<Burst>();
  return root;
}

// A background block that rises ten units into its place, turning once as it comes.
engine::GameObject& block(engine::World& world, engine::Color color, float size) {
  engine::GameObject& root = world.create("BgBlock");
  // The look sits on a child so that its random starting turn stays apart from the spin tweened on
  // the root.
  engine::GameObject& turned = world.create("block", &root);
  auto& m = turned.add<engine::MeshRenderer>();
  m.shape = engine::MeshShape::RoundedBox;
  m.size = {size, size, size};
  m.set_color(color);
  root.add<BgStartMove>().block = &turned;
  return root;
}

}  // namespace

void register_effect_templates(engine::World& world) {
  world.templates().add("Effects/Burst", burst);
  const struct {
    float size;
    engine::Color Palette::*color;
  } blocks[] = {{1.1f, &Palette::ColorPlus},   {0.9f, &Palette::ColorMinus},
                {1.0f, &Palette::ColorPlayer}, {0.8f, &Palette::ColorDoor},
                {1.2f, &Palette::ColorFloor},  {0.7f, &Palette::ColorStar}};
  for (int i = 0; i < 6; ++i) {
    // Copied into the lambda, as the table is gone by the time a template is instantiated. The
    // colour is a member pointer, so the palette is read at that later moment; i = 0 gives
    // "Bg/Prob1", size 1.1 in ColorPlus.
    const auto b = blocks[i];
    world.templates().add("Bg/Prob" + std::to_string(i + 1),
                          [b](engine::World& w) -> engine::GameObject& {
                            return block(w, settings(w).palette.*b.color, b.size);
                          });
  }
}

}  // namespace numbox

// Costs of the scene runtime: one frame of a board of boxes at rest, the same with every box
// tweening, and one overlap pass over the board's volumes.
#include <benchmark/benchmark.h>

#include "backends/headless/headless_host.h"
#include "engine/camera.h"
#include "engine/mesh.h"
#include "engine/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/volume.h"

namespace {

headless::HostOptions options() {
  headless::HostOptions o;
  o.data_dir = NUMBOX_DATA_DIR;
  return o;
}

// A board of `count` boxes, 12 to a row, each with a mesh, a volume a little smaller than its
// cell and a number label on the UI layer, as a stage has them.
void build_board(engine::World& world, int count) {
  engine::GameObject& camera = world.create("Main Camera");
  camera.set_local_position({5.5f, 10, 2});
  camera.set_local_rotation({90, 0, 0});
  camera.add<engine::Camera>().culling_mask = 1u;
  engine::GameObject& ui = world.create("UICamera");
  ui.set_layer(engine::kUiLayer);
  auto& ui_camera = ui.add<engine::Camera>();
  ui_camera.orthographic_size = engine::kUiHeight / 2;
  ui_camera.culling_mask = 1u << engine::kUiLayer;
  for (int i = 0; i < count; ++i) {
    engine::GameObject& box = world.create("Cube_Plus");
    box.set_tag("Plus");
    box.set_local_position({static_cast<float>(i % 12), 0, static_cast<float>(i / 12)});
    auto& mesh = box.add<engine::MeshRenderer>();
    mesh.size = {0.86f, 0.86f, 0.86f};
    mesh.set_color({0.9f, 0.4f, 0.3f, 1});
    box.add<engine::BoxVolume>().size = {0.8f, 0.8f, 0.8f};
    engine::GameObject& label = world.create("Num", &box);
    label.set_layer(engine::kUiLayer);
    label.add<engine::Label>().set_text(std::to_string(i));
  }
}

void BM_FrameIdleBoard(benchmark::State& state) {
  headless::HeadlessHost host(options());
  build_board(host.world(), static_cast<int>(state.range(0)));
  host.frame(1.0f / 60);
  for (auto _ : state) host.world().frame(1.0f / 60);
}
BENCHMARK(BM_FrameIdleBoard)->Arg(60)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_FrameWithRunningTweens(benchmark::State& state) {
  headless::HeadlessHost host(options());
  engine::World& world = host.world();
  build_board(world, static_cast<int>(state.range(0)));
  // Long enough never to end during the run: every frame moves every box.
  for (engine::GameObject* box : world.find_with_tag("Plus")) {
    world.tweens().play(
        engine::Tween(*box).move_y(1, 1e6f, engine::Ease::QuintOut).join().scale_to(2, 1e6f));
  }
  host.frame(1.0f / 60);
  for (auto _ : state) world.frame(1.0f / 60);
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(60)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_OverlapPass(benchmark::State& state) {
  headless::HeadlessHost host(options());
  engine::World& world = host.world();
  build_board(world, static_cast<int>(state.range(0)));
  host.frame(1.0f / 60);
  // One box wanders across the board so begins happen as in play.
  engine::GameObject& walker = *world.find("Cube_Plus");
  int step = 0;
  for (auto _ : state) {
    walker.set_local_position({static_cast<float>(step % 12) + 0.5f, 0, 0.5f});
    ++step;
    world.physics().detect_and_deliver();
  }
}
BENCHMARK(BM_OverlapPass)->Arg(60)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

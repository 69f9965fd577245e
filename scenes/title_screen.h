#pragma once
// The title "OpennigScene": play, the shop, the sound and vibration toggles, and a row that the
// online services fill with their controls.
#include "engine/behaviour.h"
#include "engine/handle.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace numbox {

class TitleScreen : public engine::Behaviour {
 public:
  ENGINE_KIND(TitleScreen, engine::Behaviour);

  void start() override;
  void PlayGame();
  void GoShopScene();
  void GoStageSelect();
  // The stage of the day, for the device's day now.
  void PlayDaily();

  engine::Ref<engine::GameObject> ServiceRow;
  engine::Ref<engine::Label> DailyInfo;
};

// Lays its children out side by side, centred, `gap` apart edge to edge (each as wide as its
// widget), as they come and go.
class ControlRow : public engine::Behaviour {
 public:
  ENGINE_KIND(ControlRow, engine::Behaviour);
  void start() override { arrange(); }
  void update(float) override;
  void arrange();

  float gap = 24;

 private:
  std::size_t laid_out_ = 0;
};

// Where the services put their controls on the title: under `row`, pills 150 UI units high whose
// widths share about 960 units; the row spaces them.
void build_title_services(engine::World& world, engine::GameObject& row);

}  // namespace numbox

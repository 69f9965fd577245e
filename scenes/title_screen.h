#pragma once
// The title "OpennigScene": play, the shop, the sound and vibration toggles, and a row that the
// online services fill with their controls.
#include <vector>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/math.h"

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

  void update(float) override;

  engine::Ref<engine::GameObject> ServiceRow;
  engine::Ref<engine::GameObject> Controls;
  engine::Ref<engine::Label> DailyInfo;

 private:
  // Larger text: the service pills widen into two lines, and the controls over them rise.
  void fit_text_size();
  float fitted_for_ = 0;  // the text scale and the pills the title is laid out for
  std::size_t fitted_pills_ = 0;
  bool measured_ = false;
  engine::Vec2 controls_at_{}, row_at_{};  // their anchors' offsets as built
  engine::Vec3 info_at_{};
};

// Lays its children out side by side, centred, `gap` apart edge to edge (each as wide as its
// widget), as they come, go and change size; lines of at most `width` (0: one line) stack down
// from the row's place, `gap` apart.
class ControlRow : public engine::Behaviour {
 public:
  ENGINE_KIND(ControlRow, engine::Behaviour);
  void start() override { arrange(); }
  void update(float) override;
  void arrange();

  float gap = 24;
  float width = 0;

 private:
  std::vector<float> widths() const;  // the children's, in order; -1 for one not shown
  std::vector<float> laid_out_;       // the widths the layout stands for
};

// Where the services put their controls on the title: under `row`, pills 150 UI units high whose
// widths share about 960 units, by the length of their words; the row spaces them.
void build_title_services(engine::World& world, engine::GameObject& row);
// Sizes the pills for the text scale: in one line, or with larger text in two, each line's
// widths shared out again. Returns the number of lines.
int fit_title_services(engine::World& world, engine::GameObject& row);

}  // namespace numbox

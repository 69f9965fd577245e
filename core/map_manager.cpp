/*
 * Lays out the stage held by the stage controller as game objects. DelayStart runs Build, which
 * checks the record, copies its values into the public fields, places the camera, and then has
 * BgMake lay the floor and Makemap put a second box on each cell. Both passes place their boxes
 * through SetPosition, which reads MapsizeX, so the fields have to be filled before either runs.
 * An error from any step travels back as a Result and ends in world().fail.
 */
#include "core/map_manager.h"

#include "core/board_camera_fit.h"
#include "core/data_error.h"
#include "core/game_manager.h"
#include "core/object_manager.h"
#include "core/read_json.h"
#include "core/rules/box_kind.h"
#include "core/rules/shape.h"
#include "core/rules/stage.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "platform/log.h"

namespace numbox {

namespace {
// Stops the build if the rules ever allow a board with more cells than kNumboxCapacity.
static_assert(MapManager::kNumboxCapacity >= std::size_t{rules::kMaxBoardCells});
}  // namespace

void MapManager::DelayStart() {
  if (const Result<void> built = Build(); !built) world().fail(built.error());
}

// A missing stage controller is logged and returned as success, so it does not fail the world; a
// bad shape or template does.
Result<void> MapManager::Build() {
  GameManager* gm = GameManager::instance(world());
  if (gm == nullptr) {
    world().log().error("MapManager: no stage controller; the board is not built");
    return {};
  }
  const rules::Stage& stage = gm->Play().stage();
  // Makemap reads the numbers through this pointer, so it must be set first and the controller's
  // stage must stay in place until then.
  stage_ = &stage;
  StageNum = gm->SetStageNum;
  const ReadJson& catalogue = *ReadJson::INSTANCE(world());
  const std::string where = catalogue.m_strName + ": stage " + std::to_string(StageNum) + ": ";
  // Puts the catalogue and stage in front once, then the faults: "a" and "b" become "a; b" after
  // that prefix.
  auto joined = [&where](const std::vector<std::string>& faults) {
    std::string line = where;
    for (std::size_t i = 0; i < faults.size(); ++i) line += (i > 0 ? "; " : "") + faults[i];
    return line;
  };
  // A record the stage tool refuses for its shape is not built at all; stars the player cannot
  // collect and a name that is not a text are named once built, the stage played as it stands.
  if (const std::vector<std::string> faults = rules::shape_faults(stage); !faults.empty()) {
    return DataError{joined(faults) + "; the board is not built"};
  }
  std::vector<std::string> survived = rules::star_faults(stage);
  if (std::string name = catalogue.NameFault(StageNum); !name.empty()) {
    // A name fault that already starts with the same prefix loses it here, as joined adds it
    // again.
    survived.push_back(name.rfind(where, 0) == 0 ? name.substr(where.size()) : name);
  }
  const std::string played_as_is = survived.empty() ? std::string() : joined(survived);
  MapsizeX = stage.cols;
  MapsizeY = stage.rows;
  if (CamPos != nullptr) {
    // Boxes stand one unit apart from 0, so 5 columns centre on x = 2. In z the holder sits half a
    // unit below the middle: 4 rows give 1, not 1.5. That board gets an orthographic size of 5.5.
    CamPos->set_world_position({static_cast<float>(MapsizeX) * 0.5f - 0.5f, 0,
                                static_cast<float>(MapsizeY) * 0.5f - 1.0f});
    if (auto* camera = CamPos->get_in_children<engine::Camera>()) {
      camera->orthographic_size = static_cast<float>(MapsizeX + MapsizeY) * 0.5f + 1.0f;
      world().mark_dirty();
      if (auto* fit = camera->object().get<BoardCameraFit>()) {
        fit->fit(MapsizeX, MapsizeY);
      }
    }
  }
  Pos_Start = stage.start;
  Pos_End = stage.end;
  for (std::size_t k = 0; k < Pos_Star.size(); ++k) Pos_Star[k] = stage.stars[k];
  boxnums.clear();
  for (const int n : stage.numbers) boxnums.push_back(std::to_string(n));
  // The floor goes first because BgMake also sizes Numbox, which Makemap then overwrites cell by
  // cell.
  if (Result<void> floor = BgMake(); !floor) return floor;
  Result<void> built = Makemap();
  if (built && !played_as_is.empty()) {
    world().log().warning(played_as_is + "; the stage is played as it stands");
  }
  return built;
}

Result<void> MapManager::BgMake() {
  const rules::BoxKind floor = rules::BoxKind::Floor;
  const std::string path(rules::template_of(floor));
  const int cells = static_cast<int>(boxnums.size());
  Numbox.assign(static_cast<std::size_t>(cells), path);
  for (int i = 0; i < cells; ++i) {
    engine::GameObject* copy = ObjectManager::CreateObjectText(world(), &object(), path, 1,
                                                               std::string(rules::tag_of(floor)));
    if (copy == nullptr) return DataError{"template \"" + path + "\" cannot be loaded"};
    SetPosition(i, *copy);
  }
  return {};
}

Result<void> MapManager::Makemap() {
  const int cells = static_cast<int>(boxnums.size());
  for (int i = 0; i < cells; ++i) {
    const int a = stage_->numbers[static_cast<std::size_t>(i)];
    std::string& chosen = Numbox[static_cast<std::size_t>(i)];
    // The start wins over the end if both name one cell, and a number of 0 makes a Minus box.
    const rules::BoxKind kind = rules::kind_of_cell(i, Pos_Start, Pos_End, a);
    chosen = std::string(rules::template_of(kind));
    sendtag = std::string(rules::tag_of(kind));
    engine::GameObject* copy =
        ObjectManager::CreateObjectText(world(), &object(), chosen, 1, sendtag);
    if (copy == nullptr) return DataError{"template \"" + chosen + "\" cannot be loaded"};
    attribute = copy->get<CharacterAttribute>();
    // A template without the attribute is still placed, but carries no number or star. The player
    // and door boxes get their cell's number too.
    if (attribute != nullptr) {
      attribute->Num = a;
      attribute->havestar = i == Pos_Star[0] || i == Pos_Star[1] || i == Pos_Star[2];
    }
    SetPosition(i, *copy);
  }
  return {};
}

// Cells count along the rows: with 4 columns, cell 6 fails 6 < 4, passes 6 < 8 and lands at x = 2,
// z = 1.
void MapManager::SetPosition(int i, engine::GameObject& box) {
  const int x = MapsizeX;
  for (int r = 0; r < kMaxRows; ++r) {
    if (i < (r + 1) * x) {
      box.set_world_position({static_cast<float>(i - r * x), 0, static_cast<float>(r)});
      return;
    }
  }
  // Past the fifth row the box stays where it was made.
}

}  // namespace numbox

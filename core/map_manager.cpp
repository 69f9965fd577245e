#include "core/map_manager.h"

#include "core/board_camera_fit.h"
#include "core/data_error.h"
#include "core/game_manager.h"
#include "core/object_manager.h"
#include "core/read_json.h"
#include "core/rules/box_kind.h"
#include "core/rules/catalogue_values.h"
#include "core/rules/shape.h"
#include "core/rules/stage.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "json/json_text.h"
#include "platform/log.h"

namespace numbox {

namespace {
const std::string kSheet = "map";
static_assert(MapManager::kNumboxCapacity >= std::size_t{rules::kMaxBoardCells});
}  // namespace

void MapManager::DelayStart() {
  if (const Result<void> built = Build(); !built) world().fail(built.error());
}

Result<void> MapManager::Build() {
  GameManager* gm = GameManager::instance(world());
  if (gm == nullptr) {
    world().log().error("MapManager: no stage controller; the board is not built");
    return {};
  }
  ReadJson& catalogue = *ReadJson::INSTANCE(world());
  StageNum = gm->SetStageNum;
  std::string played_as_is;
  if (Result<void> shaped = RefuseMisshapen(catalogue, played_as_is); !shaped) return shaped;
  const Result<int> cols = catalogue.GetInt(kSheet, StageNum, "mapsizex");
  if (!cols) return DataError{cols.error()};
  MapsizeX = *cols;
  const Result<int> rows = catalogue.GetInt(kSheet, StageNum, "mapsizey");
  if (!rows) return DataError{rows.error()};
  MapsizeY = *rows;

  if (CamPos != nullptr) {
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

  const Result<int> start = catalogue.GetInt(kSheet, StageNum, "start");
  if (!start) return DataError{start.error()};
  Pos_Start = *start;
  const Result<int> end = catalogue.GetInt(kSheet, StageNum, "end");
  if (!end) return DataError{end.error()};
  Pos_End = *end;
  const Result<std::vector<int>> stars = catalogue.GetIntList(kSheet, StageNum, "star");
  if (!stars) return DataError{stars.error()};
  for (std::size_t k = 0; k < stars->size(); ++k) {
    if (k >= Pos_Star.size()) {
      return DataError{catalogue.m_strName + ": stage " + std::to_string(StageNum) +
                       ": \"star\": more than " + std::to_string(Pos_Star.size()) + " pieces"};
    }
    Pos_Star[k] = (*stars)[k];
  }
  const Result<std::vector<std::string>> pieces = catalogue.GetPieces(kSheet, StageNum, "boxnums");
  if (!pieces) return DataError{pieces.error()};
  boxnums = *pieces;
  if (Result<void> floor = BgMake(); !floor) return floor;
  Result<void> built = Makemap();
  // A fault the build met has said so already; what is left did not stop it.
  if (built && !played_as_is.empty()) world().log().warning(played_as_is);
  return built;
}

Result<void> MapManager::RefuseMisshapen(const ReadJson& catalogue,
                                         std::string& played_as_is) const {
  // A record that reads whole meets the stage tool's shape check before anything is built; one
  // that does not read stops at its bad field below, as the build reaches it, or is named once
  // built (a "name" that is not a text). Stars the player cannot collect are named and the stage
  // is played as it stands.
  const json::Value* sheet = json::member(catalogue.subData, kSheet);
  if (sheet == nullptr) return {};
  const rules::StageRead read = rules::read_stage(*sheet, StageNum, catalogue.m_strName);
  if (!read.stage) {
    played_as_is = read.error + "; the stage is played as it stands";
    return {};
  }
  const std::string stage = catalogue.m_strName + ": stage " + std::to_string(StageNum) + ": ";
  auto joined = [&stage](const std::vector<std::string>& faults) {
    std::string line = stage;
    for (std::size_t i = 0; i < faults.size(); ++i) line += (i > 0 ? "; " : "") + faults[i];
    return line;
  };
  const std::vector<std::string> faults = rules::shape_faults(*read.stage);
  if (!faults.empty()) return DataError{joined(faults) + "; the board is not built"};
  const std::vector<std::string> stars = rules::star_faults(*read.stage);
  if (!stars.empty()) played_as_is = joined(stars) + "; the stage is played as it stands";
  return {};
}

Result<void> MapManager::BgMake() {
  const ReadJson& catalogue = *ReadJson::INSTANCE(world());
  const rules::BoxKind floor = rules::BoxKind::Floor;
  const std::string path(rules::template_of(floor));
  const int cells = static_cast<int>(boxnums.size());
  for (int i = 0; i < cells; ++i) {
    if (static_cast<std::size_t>(i) >= kNumboxCapacity) {
      return DataError{catalogue.m_strName + ": stage " + std::to_string(StageNum) +
                       ": \"boxnums\": more than " + std::to_string(kNumboxCapacity) + " cells"};
    }
    if (Numbox.size() <= static_cast<std::size_t>(i))
      Numbox.resize(static_cast<std::size_t>(i) + 1);
    Numbox[static_cast<std::size_t>(i)] = path;
    engine::GameObject* copy =
        ObjectManager::CreateObjectText(world(), &object(), Numbox[static_cast<std::size_t>(i)], 1,
                                        std::string(rules::tag_of(floor)));
    if (copy == nullptr) return DataError{"template \"" + path + "\" cannot be loaded"};
    SetPosition(i, *copy);
  }
  return {};
}

Result<void> MapManager::Makemap() {
  const ReadJson& catalogue = *ReadJson::INSTANCE(world());
  GameManager* gm = GameManager::instance(world());
  // Each piece is parsed only when its box is made, so a bad piece stops the build right there
  // with the boxes before it standing.
  const int cells = static_cast<int>(boxnums.size());
  for (int i = 0; i < cells; ++i) {
    const std::string& piece = boxnums[static_cast<std::size_t>(i)];
    const auto parsed = rules::parse_int(piece);
    if (!parsed) {
      return DataError{catalogue.m_strName + ": stage " + std::to_string(StageNum) +
                       ": \"boxnums\": piece " + std::to_string(i + 1) + " is not an integer: \"" +
                       piece + "\""};
    }
    const int a = *parsed;
    if (static_cast<std::size_t>(i) >= kNumboxCapacity) {
      return DataError{catalogue.m_strName + ": stage " + std::to_string(StageNum) +
                       ": \"boxnums\": more than " + std::to_string(kNumboxCapacity) + " cells"};
    }
    if (Numbox.size() <= static_cast<std::size_t>(i))
      Numbox.resize(static_cast<std::size_t>(i) + 1);
    std::string& chosen = Numbox[static_cast<std::size_t>(i)];
    const rules::BoxKind kind = rules::kind_of_cell(i, Pos_Start, Pos_End, a);
    chosen = std::string(rules::template_of(kind));
    sendtag = std::string(rules::tag_of(kind));
    if (kind == rules::BoxKind::Player && gm != nullptr) gm->SetPlayerNumber(a);
    if (kind == rules::BoxKind::Door && gm != nullptr) gm->ClearNumber = a;
    engine::GameObject* copy =
        ObjectManager::CreateObjectText(world(), &object(), chosen, 1, sendtag);
    if (copy == nullptr) return DataError{"template \"" + chosen + "\" cannot be loaded"};
    attribute = copy->get<CharacterAttribute>();
    if (attribute != nullptr) {
      attribute->Num = a;
      attribute->havestar = i == Pos_Star[0] || i == Pos_Star[1] || i == Pos_Star[2];
    }
    SetPosition(i, *copy);
  }
  return {};
}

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

/*
 * Turns the running stage and the controls on screen into words and packs them into one JSON
 * object. A behaviour on a persistent object compares the walk state with the one it kept from its
 * previous update and queues a line for a step or a result; the JSON builder empties that queue as
 * it reads the board and the controls afresh. The narration has to be installed first, or the list
 * of said lines stays empty. Texts come from the localisation, with English words standing in
 * while a key is absent.
 */
#include "ui/spoken_words.h"

#include <algorithm>
#include <string_view>

#include "base/language.h"
#include "core/game_manager.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/focus.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/world.h"
#include "json/json_write.h"
#include "platform/device.h"
#include "ui/keyboard_focus.h"
#include "ui/localization_manager.h"
#include "ui/text_keys.h"

namespace numbox {

namespace {

// The object is looked up by this name both to avoid making a second one and to reach its queued
// lines.
constexpr const char* kNarrator = "Narrator";

// A text of ours, or its English words while the texts are not there yet.
std::string said(const engine::World& world, std::string_view key, const char* fallback) {
  // The result often goes on to `filled`, so a fallback needs the same marks as its text, such as
  // "{0}" and "{1}".
  return LocalizationManager::Has(world, key) ? LocalizationManager::G(world, key)
                                              : std::string(fallback);
}

// "{0}", "{1}" ... of a text filled in.
std::string filled(std::string text, const std::vector<std::string>& values) {
  // Marks are found by number and not by position, so a translation may reorder, repeat or omit
  // them: "{1}: {0}" with "left" and "3" gives "3: left".
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    for (std::size_t at; (at = text.find(mark)) != std::string::npos;) {
      text.replace(at, mark.size(), values[i]);
    }
  }
  return text;
}

// A plus is put before positive numbers only, since to_string already writes the minus: 2 gives
// "+2", -3 gives "-3" and 0 stays "0".
std::string signed_number(int n) {
  return n > 0 ? "+" + std::to_string(n) : std::to_string(n);
}

// The words of the labels under `o`, in the order they were made.
void words_under(const engine::GameObject& o, std::string& out) {
  // An object switched off ends the walk here, so its whole subtree stays unsaid.
  if (!o.active_self()) return;
  if (const auto* l = o.get<engine::Label>()) {
    std::string text = l->plain_text();
    // A caption broken over two lines reads as one phrase, and a label of nothing but spaces and
    // breaks adds no stray comma.
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (text.find_first_not_of(' ') != std::string::npos) {
      if (!out.empty()) out += ", ";
      out += text;
    }
  }
  for (const engine::GameObject* c : o.children()) words_under(*c, out);
}

const char* direction_key(rules::Dir d) {
  switch (d) {
    case rules::Dir::Up:
      return "a11y_up";
    case rules::Dir::Down:
      return "a11y_down";
    case rules::Dir::Left:
      return "a11y_left";
    case rules::Dir::Right:
      return "a11y_right";
  }
  // Reached only by a value outside the four directions; `direction_word` falls back the same way,
  // so key and English word still agree.
  return "a11y_up";
}

const char* direction_word(rules::Dir d) {
  switch (d) {
    case rules::Dir::Up:
      return "up";
    case rules::Dir::Down:
      return "down";
    case rules::Dir::Left:
      return "left";
    case rules::Dir::Right:
      return "right";
  }
  return "up";
}

std::string stars_words(const engine::World& world, int stars) {
  static const char* const kKeys[] = {"a11y_stars0", "a11y_stars1", "a11y_stars2", "a11y_stars3"};
  static const char* const kWords[] = {"no stars", "one star", "two stars", "three stars"};
  // Keeps the index inside both four-entry tables: -1 reads as no stars and 5 as three.
  const int i = std::clamp(stars, 0, 3);
  return said(world, kKeys[i], kWords[i]);
}

// Says each step and result of the stage as the rule counts them.
class Narrator : public engine::Behaviour {
 public:
  ENGINE_KIND(Narrator, engine::Behaviour);

  void late_update(float) override {
    const GameManager* gm = GameManager::instance(world());
    if (gm == nullptr || !gm->setup_done()) {
      // Forgetting the state here makes the next stage start from a fresh baseline, not from a
      // comparison with the stage before it.
      seen_ = false;
      return;
    }
    const StagePlay& play = gm->Play();
    const rules::WalkState& now = play.now();
    // The first state seen, or a move count that fell (5 back to 0 on a restart), is only stored.
    // Without this the jump back to the start cell would be announced as a step.
    if (!seen_ || now.moves < last_.moves) {
      seen_ = true;
      last_ = now;
      return;
    }
    // Said as the step meets its cell, before the result it may bring.
    if (now.cell != last_.cell) {
      std::string dir;
      for (rules::Dir d : {rules::Dir::Up, rules::Dir::Down, rules::Dir::Left, rules::Dir::Right}) {
        // The direction is worked out from the two cells, by asking which neighbour of the old one
        // is the new one; if none matches, the word stays empty.
        if (rules::neighbour(play.stage(), last_.cell, d) == now.cell) {
          dir = said(world(), direction_key(d), direction_word(d));
        }
      }
      // The move number is the last stored count plus one, because the cell can change before the
      // new count is in: from 0 moves this says "move 1".
      lines_.push_back(filled(said(world(), "a11y_step", "{0}, number {1}, move {2} of {3}"),
                              {dir, std::to_string(now.number), std::to_string(last_.moves + 1),
                               std::to_string(gm->LimtMoveCount.get())}));
    }
    // Comparing with the stored result says each outcome once, though the state is looked at on
    // every update.
    if (now.result != last_.result) {
      switch (now.result) {
        case rules::GameStep::Cleared:
          lines_.push_back(filled(said(world(), "a11y_clear", "stage clear, {0}"),
                                  {stars_words(world(), now.stars)}));
          break;
        case rules::GameStep::OutOfMoves:
          lines_.push_back(said(world(), "a11y_out", "out of moves"));
          break;
        case rules::GameStep::Mismatch:
          lines_.push_back(
              filled(said(world(), "a11y_mismatch", "number {0}, the door asks {1}"),
                     {std::to_string(now.number),
                      std::to_string(play.stage().numbers.at(std::size_t(play.stage().end)))}));
          break;
        case rules::GameStep::None:
          break;
      }
    }
    last_ = now;
    // Nobody may be listening (no page, a window of the desktop): the latest few are enough.
    if (std::ptrdiff_t(lines_.size()) > kKept) lines_.erase(lines_.begin(), lines_.end() - kKept);
  }

  std::vector<std::string> take() {
    std::vector<std::string> out;
    // The swap leaves the queue empty, so a line is handed out once.
    out.swap(lines_);
    return out;
  }

 private:
  // Signed, to match the cast size and the iterator arithmetic: with 10 lines queued, the first 2
  // are erased.
  static constexpr std::ptrdiff_t kKept = 8;
  bool seen_ = false;
  rules::WalkState last_{};
  std::vector<std::string> lines_;
};

// Controls with a picture and no caption, named by the texts for what they show.
struct IconName {
  std::string_view control;
  const char* text;
};
// Matched against whole object names, so an entry must equal the name given where the control is
// built, as with "VibrateOnBtn" in the side menu. After a rename on one side only, the name falls
// through to the captions or the bare object name.
constexpr IconName kIconNames[] = {
    {"LargeTextOnBtn", text::kLargeTextOn},
    {"LargeTextOffBtn", text::kLargeTextOff},
    {"ReduceMotionOnBtn", text::kReduceMotionOn},
    {"ReduceMotionOffBtn", text::kReduceMotionOff},
    {"SoundOnBtn", text::kSoundOn},
    {"SoundOffBtn", text::kSoundOff},
    {"VibrateOnBtn", text::kVibrateOn},
    {"VibrateOffBtn", text::kVibrateOff},
    {"MenuBtn", text::kMenu},
};

}  // namespace

// Tries the icon table, then the button's own labels, then its parent's, and last the object name
// without its "Btn" ending, so "MenuBtn" can still be read as "Menu" before the texts are there.
std::string spoken_name(const engine::Button& button) {
  const engine::World& world = button.world();
  for (const IconName& n : kIconNames) {
    if (n.control == button.object().name() && LocalizationManager::Has(world, n.text)) {
      return LocalizationManager::G(world, n.text);
    }
  }
  std::string words;
  words_under(button.object(), words);
  // A cover over a shop entry says the entry's words.
  if (words.empty() && button.object().parent() != nullptr) {
    words_under(*button.object().parent(), words);
  }
  if (!words.empty()) return words;
  std::string name = button.object().name();
  if (name.ends_with("Btn")) name.resize(name.size() - 3);
  return name;
}

std::vector<std::vector<std::string>> spoken_board(const engine::World& world) {
  std::vector<std::vector<std::string>> rows;
  const GameManager* gm = GameManager::instance(world);
  if (gm == nullptr || !gm->setup_done()) return rows;
  const rules::Stage& stage = gm->Play().stage();
  const rules::WalkState& now = gm->Play().now();
  // The loops below index `numbers` by cell unchecked, so a stage with too few of them yields no
  // rows.
  if (stage.cols <= 0 || stage.rows <= 0 || int(stage.numbers.size()) < stage.cells()) return rows;
  // The row a swipe up leads to is drawn above.
  const bool up_is_next_row = rules::neighbour(stage, 0, rules::Dir::Up) == stage.cols;
  const std::string star = said(world, "a11y_star", "star");
  for (int r = 0; r < stage.rows; ++r) {
    // Rows are listed from the top: with 3 rows and up leading to the next row, r = 0 reads row 2
    // and its cells start at index 2 * cols.
    const int row = up_is_next_row ? stage.rows - 1 - r : r;
    std::vector<std::string> cells;
    for (int col = 0; col < stage.cols; ++col) {
      const int cell = row * stage.cols + col;
      const int number = stage.numbers[std::size_t(cell)];
      // `taken` is a bit mask with one bit for each cell index.
      const bool taken = (now.taken >> cell) & 1u;
      const bool starred =
          std::find(stage.stars.begin(), stage.stars.end(), cell) != stage.stars.end();
      std::string words;
      // The order of these tests matters: a player standing on the door or on the start cell is
      // still "you", with the running number and not the cell's own. The door comes before the
      // taken test, so it keeps its number.
      if (cell == now.cell) {
        words = filled(said(world, "a11y_you", "you, {0}"), {std::to_string(now.number)});
      } else if (cell == stage.end) {
        words = filled(said(world, "a11y_door", "door {0}"), {std::to_string(number)});
      } else if (taken || cell == stage.start) {
        words = said(world, "a11y_empty", "empty");
      } else {
        words = signed_number(number);
        // Only a cell not yet taken gets here, so a star is no longer mentioned once its cell is
        // used up.
        if (starred) words += ", " + star;
      }
      cells.push_back(std::move(words));
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

void install_narration(engine::World& world) {
  // Makes repeated calls harmless; a second narrator would queue lines that `take_narration` might
  // never reach.
  if (world.find_any(kNarrator) != nullptr) return;
  engine::GameObject& o = world.create(kNarrator);
  o.set_persistent(true);
  o.add<Narrator>();
}

std::vector<std::string> take_narration(engine::World& world) {
  engine::GameObject* o = world.find_any(kNarrator);
  Narrator* n = o != nullptr ? o->get<Narrator>() : nullptr;
  return n != nullptr ? n->take() : std::vector<std::string>{};
}

// Not a pure read: it takes the narrator's queued lines, so a caller that drops the returned
// string loses them.
std::string accessibility_json(engine::World& world) {
  json::Document d(rapidjson::kObjectType);
  json::Allocator& a = d.GetAllocator();
  const platform::Device* device = world.platform().device;
  const bool korean = device != nullptr && is_korean(device->language());
  d.AddMember("lang", json::text(korean ? "ko" : "en", a), a);
  d.AddMember("label", json::text(said(world, "a11y_game", "numbox, a number puzzle"), a), a);
  json::Value controls(rapidjson::kArrayType);
  const std::vector<engine::Button*> order = engine::Focus::order(world);
  // The page presses each and follows the focus by these, one for each of several alike.
  const std::vector<std::string> names = engine::Focus::press_names(order);
  const engine::Button* focused = focused_button(world);
  std::string focus;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const engine::Button* b = order[i];
    const std::string& name = names[i];
    json::Value c(rapidjson::kObjectType);
    // The focus is reported by the same press name as in the list, so the page can match the two;
    // it stays empty when the focused button is not in the order.
    if (b == focused) focus = name;
    c.AddMember("name", json::text(name, a), a);
    c.AddMember("words", json::text(spoken_name(*b), a), a);
    engine::Vec2 lo, hi;
    b->world_rect(lo, hi);
    // Scrolled out of sight, it stands over nothing a finger exploring the screen could find.
    engine::ScrollView::clip_to_views(b->object(), lo, hi);
    // Both corners are converted before the size is taken, so width and height come out in screen
    // pixels too.
    if (const engine::Camera* camera = world.camera_for_layer(b->object().layer())) {
      const engine::Vec3 p = camera->world_to_screen({lo.x, lo.y, 0});
      const engine::Vec3 q = camera->world_to_screen({hi.x, hi.y, 0});
      lo = {p.x, p.y};
      hi = {q.x, q.y};
    }
    c.AddMember("x", double(lo.x), a);
    c.AddMember("y", double(lo.y), a);
    c.AddMember("w", double(hi.x - lo.x), a);
    c.AddMember("h", double(hi.y - lo.y), a);
    // PushBack moves the value out of `c`, which is why each control builds a new one.
    controls.PushBack(c, a);
  }
  d.AddMember("controls", controls, a);
  d.AddMember("focus", json::text(focus, a), a);
  json::Value board(rapidjson::kArrayType);
  for (const auto& row : spoken_board(world)) board.PushBack(json::text_list(row, a), a);
  d.AddMember("board", board, a);
  d.AddMember("boardLabel", json::text(said(world, "a11y_board", "board"), a), a);
  d.AddMember("said", json::text_list(take_narration(world), a), a);
  return json::write_json(d);
}

}  // namespace numbox

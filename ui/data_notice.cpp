#include "ui/data_notice.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "base/pictures.h"
#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/world.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "ui/localization_manager.h"
#include "ui/text_keys.h"
#include "ui/ui_factory.h"

namespace numbox {

namespace {

constexpr int kNoticeDepth = 3500;  // over every window and the share notice
constexpr float kWidth = 940;       // inside the safe frame of the narrowest phone
constexpr float kHeadSize = 54;
constexpr float kFileSize = 46;
constexpr float kWhySize = 42;
constexpr std::size_t kWhyWidth = 40;  // characters of a line at kWhySize across kWidth
constexpr std::size_t kFilesShown = 4;
constexpr std::size_t kLinesKept = 64;  // a run of repeats must not grow without end
constexpr const char* kHeadFallback = "Some game data is damaged";

struct Fault {
  std::string file;
  std::string why;
};

// Forwards every line; keeps those that name a data file.
class WatchingLog : public platform::Log {
 public:
  explicit WatchingLog(platform::Log& next) : next_(next) {}
  void write(platform::LogLevel level, std::string_view line) override {
    next_.write(level, line);
    if (level != platform::LogLevel::Plain && on_fault) on_fault(std::string(line));
  }
  platform::Log& next() const { return next_; }
  engine::Callback<void(const std::string&)> on_fault;

 private:
  platform::Log& next_;
};

class DataNotice : public engine::Behaviour {
 public:
  ENGINE_KIND(DataNotice, engine::Behaviour);

  // The platform must already have a log here, as log_ binds to it before the pointer is replaced.
  // Swapping first would make log_ forward to itself.
  explicit DataNotice(platform::Platform& platform) : platform_(platform), log_(*platform.log) {
    platform_.log = &log_;
    log_.on_fault = [this](const std::string& line) { Noted(line); };
  }
  // The world drops its objects without callbacks; the log must not point here afterwards.
  ~DataNotice() override {
    // Restores the earlier log only if this one is still installed, so a log put in place later is
    // left alone.
    if (platform_.log == &log_) platform_.log = &log_.next();
  }

  void update(float) override {
    // A notice raised before the texts arrived says its heading again in the player's language.
    if (shown_ && !localized_ && LocalizationManager::Has(world(), text::kDataDamaged))
      changed_ = true;
    // Larger text: the lines are laid out again at their new size.
    if (shown_ && world().text_scale() != built_for_) changed_ = true;
    if (!changed_) return;
    changed_ = false;
    Build();
  }

  // Called from the panel's own button, so it only sets flags; the button is removed in a later
  // update and not during its own call.
  void Hide() {
    shown_ = false;
    changed_ = true;
  }

  std::vector<std::string> lines() const {
    return shown_ ? shown_lines_ : std::vector<std::string>{};
  }

 private:
  void Noted(const std::string& line) {
    const std::string file = data_file_named(line);
    // The limit is tested before the insert, so once 64 different lines are held, new ones are
    // ignored. A repeated line also stops here, which is why it cannot bring back a notice the
    // player has hidden.
    if (file.empty() || seen_.size() >= kLinesKept || !seen_.insert(line).second) return;
    // From the file's name on: what ran when it stopped says nothing to a player.
    std::string why = line.substr(line.find(file) + file.size());
    while (!why.empty() && (why.front() == ':' || why.front() == ' ')) why.erase(0, 1);
    bool known = false;
    // A file keeps one entry, and a later line replaces its reason.
    for (Fault& f : faults_) {
      if (f.file == file) {
        f.why = why;
        known = true;
      }
    }
    // A fifth file gets no entry of its own, yet its line still shows the notice again with the
    // four already listed.
    if (!known && faults_.size() < kFilesShown) faults_.push_back({file, why});
    shown_ = changed_ = true;
    // Only a flag here: the line may come from the middle of a frame's work.
    world().mark_dirty();
  }

  void Build() {
    const std::vector<engine::GameObject*> old = object().children();
    for (engine::GameObject* c : old) world().remove(*c);
    shown_lines_.clear();
    if (!shown_) return;
    // Without a text table (both files damaged) the notice still says it, in English.
    localized_ = LocalizationManager::Has(world(), text::kDataDamaged);
    const std::string head =
        localized_ ? LocalizationManager::G(world(), text::kDataDamaged) : kHeadFallback;
    shown_lines_.push_back(head);
    // Larger text: fewer characters to a line, a line more to hold what they lose.
    const float scale = built_for_ = world().text_scale();
    const float head_size = kHeadSize * scale, file_size = kFileSize * scale;
    const float why_size = kWhySize * scale;
    const auto why_width = static_cast<std::size_t>(static_cast<float>(kWhyWidth) / scale);
    const std::size_t why_lines = scale > 1 ? 3 : 2;
    float height = 70 + head_size * 1.3f;
    std::vector<std::string> whys;
    std::vector<float> rows;
    for (const Fault& f : faults_) {
      whys.push_back(wrapped(f.why, why_width, why_lines));
      rows.push_back(
          static_cast<float>(1 + std::count(whys.back().begin(), whys.back().end(), '\n')));
      height += file_size * 1.3f + rows.back() * why_size * 1.25f + 20;
    }
    engine::GameObject& o = object();
    auto* anchor = o.get<engine::UiAnchor>();
    if (anchor != nullptr) anchor->offset = {0, -height * 0.5f - 50};
    engine::Button& panel =
        ui::button(world(), &o, "DataNoticeBtn", pictures::kButton, {kWidth, height}, {0, 0}, {},
                   {0.239f, 0.239f, 0.239f, 0.94f});
    panel.bind(*this, &DataNotice::Hide);
    float y = height * 0.5f - 35 - head_size * 0.65f;
    engine::Label& h =
        ui::label(world(), &o, "DataNoticeHead", head, kHeadSize, {0, y}, {kWidth - 120, 0});
    h.set_bold(true);
    h.set_color({1, 0.82f, 0.25f, 1});
    ui::picture(world(), &o, "DataNoticeClose", pictures::kCross, {44, 44},
                {kWidth * 0.5f - 50, height * 0.5f - 50}, {1, 1, 1, 0.8f});
    y -= head_size * 0.65f + 10;
    for (std::size_t i = 0; i < faults_.size(); ++i) {
      const std::string n = std::to_string(i + 1);
      y -= file_size * 0.65f;
      engine::Label& file = ui::label(world(), &o, "DataNoticeFile" + n, faults_[i].file, kFileSize,
                                      {0, y}, {kWidth - 80, 0});
      file.set_bold(true);
      file.set_color({1, 1, 1, 1});
      y -= file_size * 0.65f + rows[i] * why_size * 0.625f;
      // Its box is the one its lines take at their own size: the label grows it to the scale's.
      engine::Label& why = ui::label(world(), &o, "DataNoticeWhy" + n, whys[i], kWhySize, {0, y},
                                     {kWidth - 80, rows[i] * kWhySize * 1.25f});
      why.set_color({0.93f, 0.9f, 0.86f, 1});
      y -= rows[i] * why_size * 0.625f + 20;
      shown_lines_.push_back(faults_[i].file + ": " + faults_[i].why);
    }
    ui::stack(o, kNoticeDepth);
  }

  platform::Platform& platform_;
  WatchingLog log_;
  std::vector<Fault> faults_;
  std::set<std::string> seen_;
  std::vector<std::string> shown_lines_;
  bool shown_ = false;
  bool changed_ = false;
  bool localized_ = false;
  float built_for_ = 1;  // the text scale the notice was laid out for
};

}  // namespace

void install_data_notice(engine::World& world) {
  // A second notice would wrap the log twice, so an existing one ends the call.
  if (world.find(kDataNotice) != nullptr) return;
  const engine::Vec2 top{0.5f, 1};
  engine::GameObject& o = ui::node(world, nullptr, kDataNotice, {0, -200}, &top);
  o.set_persistent(true);
  o.add<DataNotice>(world.platform());
}

std::vector<std::string> data_notice_lines(const engine::World& world) {
  const engine::GameObject* o = world.find(kDataNotice);
  const DataNotice* n = o != nullptr ? o->get<DataNotice>() : nullptr;
  return n != nullptr ? n->lines() : std::vector<std::string>{};
}

std::string data_file_named(const std::string& line) {
  const std::size_t end = line.find(".json");
  if (end == std::string::npos) return {};
  std::size_t begin = end;
  // Walks back to a space, quote, bracket or slash, which drops the folders: "bad
  // data/levels.json: x" gives "levels.json". A bare ".json" has nothing before it and gives an
  // empty string.
  while (begin > 0) {
    const char c = line[begin - 1];
    if (c == ' ' || c == '"' || c == '(' || c == '/' || c == '\'') break;
    --begin;
  }
  if (begin == end) return {};
  return line.substr(begin, end + 5 - begin);
}

// Widths are counted in bytes. "one two three" with width 8 and two lines becomes "one two" and
// "three"; with one line it becomes "one two…".
std::string wrapped(const std::string& text, std::size_t width, std::size_t lines) {
  std::string out;
  std::size_t at = 0, row = 0;
  while (at < text.size() && row < lines) {
    std::size_t take = text.size() - at;
    if (take > width) {
      const std::size_t space = text.rfind(' ', at + width);
      // The search may find a space before this row, so only one past its start counts. A word
      // longer than the width is cut at the width.
      take = space != std::string::npos && space > at ? space - at : width;
      // Never inside a character of several bytes.
      while (take > 1 && (static_cast<unsigned char>(text[at + take]) & 0xC0) == 0x80) --take;
    }
    if (row > 0) out += '\n';
    out += text.substr(at, take);
    at += take;
    while (at < text.size() && text[at] == ' ') ++at;
    ++row;
  }
  // Text is left over only when the rows ran out.
  if (at < text.size()) out += "…";
  return out;
}

}  // namespace numbox

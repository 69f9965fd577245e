/*
 * Turns solved stages into a two-panel curve chart, a sheet of board thumbnails and a small HTML
 * page showing both. write_report drives it: it makes the folder, has each picture built once as a
 * list of shapes, then saves that same list as SVG and as PNG, so both formats show the same data.
 * The page refers to the SVG files by fixed names, which must match those in write_report. Stages
 * are expected in ascending order of number, because the chart takes its horizontal scale from the
 * last one.
 */
#include "tools/levels/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/levels/bits.h"

namespace numbox::levels {

namespace {

// The game's palette, so the thumbnails look like the boards.
const Colour kBackground = colour("#FFF4E6");
const Colour kFloor = colour("#F1DEC9");
const Colour kGrid = colour("#E4CBB0");
const Colour kBars = colour("#C9A27E");
const Colour kPlus = colour("#FF9F68");
const Colour kMinus = colour("#5DA9E9");
const Colour kPlayer = colour("#FFD23F");
const Colour kDoor = colour("#6BCB77");
const Colour kStar = colour("#FFC300");
const Colour kInk = colour("#3D3D3D");
const Colour kWhite = colour("#FFFFFF");

// snprintf cuts text that outgrows the buffer and still terminates it, so an enormous value prints
// shortened instead of overrunning.
std::string fixed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

double bits(double chance) {
  return chance_bits(chance);
}

}  // namespace

Picture curve_picture(const std::vector<SolvedStage>& stages) {
  constexpr double kW = 1000, kPanel = 330, kLeft = 60, kRight = 20, kTop = 50, kGap = 70;
  // At least 1, since px divides by it. With last at 100, stage 0 sits at x = 60, stage 50 at 60 +
  // 920 * 50 / 100 = 520 and stage 100 at 980.
  const int last = stages.empty() ? 1 : std::max(1, stages.back().number);
  const auto px = [&](double stage) { return kLeft + (kW - kLeft - kRight) * stage / last; };

  Picture p;
  p.width = static_cast<int>(kW);
  p.height = static_cast<int>(kTop + 2 * kPanel + kGap + 40);
  p.background = kBackground;
  p.label(kW / 2, 24, "Difficulty over the stages, to clear and to clear perfectly", 16,
          Anchor::Middle, kInk);

  struct Curve {
    double (*value)(const SolvedStage&);
    Colour colour;
    bool dashed;
    const char* name;
  };
  const auto panel = [&](double y0, const char* title, const Curve(&curves)[2], bool marks) {
    // Both curves share one scale, at least 4 high and rounded up to a multiple of 4, so the
    // grid's steps of 2 end on the top line: a highest value of 9.3 gives 12.
    double top = 4;
    for (const auto& s : stages) top = std::max({top, curves[0].value(s), curves[1].value(s)});
    top = std::ceil(top / 4) * 4;
    const double bottom = y0 + kPanel - 30;
    // Page y grows downwards, so values are subtracted from bottom. In the upper panel y0 is 50
    // and bottom 350: 0 lands on 350 and top on 90, which leaves 40 pixels for title and legend.
    const auto py = [&](double v) { return bottom - (bottom - y0 - 40) * v / top; };
    p.label(kLeft, y0 + 4, title, 13, Anchor::Start, kInk);
    for (double v = 0; v <= top; v += 2) {
      p.line(kLeft, py(v), kW - kRight, py(v), kGrid, 1);
      p.label(kLeft - 8, py(v) + 4, fixed(v), 11, Anchor::End, kInk);
    }
    // Below 10 stages last / 10 is 0, and without the floor of 1 this loop would not end.
    for (int n = 0; n <= last; n += std::max(1, last / 10)) {
      p.label(px(n), bottom + 18, std::to_string(n), 11, Anchor::Middle, kInk);
    }
    // Board size as faint bars, so a jump in a curve can be read against a bigger board.
    for (const auto& s : stages) {
      // 35 cells give a quarter of the 300 pixels between y0 and bottom, so 75; 70 cells give 150.
      // The bars come before the curves so that the lines lie over them.
      const double h = (bottom - y0) * 0.25 * s.stage.cells() / 35.0;
      p.box(px(s.number) - 1.5, bottom - h, 3, h, kFloor);
    }
    for (std::size_t i = 1; i < stages.size(); ++i) {
      for (const Curve& c : curves) {
        p.line(px(stages[i - 1].number), py(c.value(stages[i - 1])), px(stages[i].number),
               py(c.value(stages[i])), c.colour, 2, c.dashed);
      }
    }
    // The highlights (every 25th stage) ringed on the perfect curve.
    if (marks) {
      for (const auto& s : stages) {
        if (s.number % 25 != 0) continue;
        // The ring is a dot of radius 5 with one of radius 3 over it, so the order matters.
        p.dot(px(s.number), py(curves[1].value(s)), 5, kInk);
        p.dot(px(s.number), py(curves[1].value(s)), 3, kStar);
      }
    }
    double x = kLeft;
    for (const Curve& c : curves) {
      p.label(x, y0 + 22, c.name, 12, Anchor::Start, c.colour);
      x += 120;
    }
    p.label(x, y0 + 22, "board cells (bars)", 12, Anchor::Start, kBars);
    if (marks) p.label(x + 170, y0 + 22, "highlights (dots)", 12, Anchor::Start, kInk);
  };
  // Index 1 must stay the perfect curve, because panel puts the highlights on it.
  const Curve human[2] = {
      {[](const SolvedStage& s) { return s.effort.clear_bits; }, kPlus, false, "clear"},
      {[](const SolvedStage& s) { return s.effort.perfect_bits; }, kMinus, false, "perfect grade"},
  };
  const Curve luck[2] = {
      {[](const SolvedStage& s) { return s.solution.difficulty; }, kPlus, true, "clear"},
      {[](const SolvedStage& s) { return bits(s.solution.perfect_chance); }, kMinus, true,
       "perfect grade"},
  };
  panel(kTop, "Human effort (log2 of the positions a methodical player looks at)", human, true);
  panel(kTop + kPanel + kGap, "Luck (bits a player swiping at random needs)", luck, false);
  p.label(kW / 2, p.height - 10, "stage", 12, Anchor::Middle, kInk);
  return p;
}

Picture thumbnails_picture(const std::vector<SolvedStage>& stages) {
  constexpr int kPerRow = 10, kCellW = 170, kCellH = 150, kFullBox = 20;
  // Rounds up: 23 stages need (23 + 9) / 10 = 3 rows.
  const int rows = (static_cast<int>(stages.size()) + kPerRow - 1) / kPerRow;
  Picture p;
  p.width = kPerRow * kCellW;
  p.height = std::max(1, rows) * kCellH;
  p.background = kBackground;
  for (std::size_t i = 0; i < stages.size(); ++i) {
    // Binds by position, so the names must follow the field order of SolvedStage.
    const auto& [number, stage, solution, effort] = stages[i];
    const double ox = static_cast<double>(i % kPerRow) * kCellW;
    const double oy = static_cast<double>(i / kPerRow) * kCellH;
    // A board wider or taller than the usual fits its thumbnail with smaller boxes.
    const int box = std::max(4, std::min({kFullBox, (kCellW - 10) / std::max(1, stage.cols),
                                          5 * kFullBox / std::max(1, stage.rows)}));
    // Centres the board in its slot: 10 columns get boxes of 160 / 10 = 16 pixels, and the 160
    // wide board starts 5 pixels in.
    const double bx = ox + (kCellW - stage.cols * box) / 2.0;
    const double by = oy + 8;
    for (int cell = 0; cell < stage.cells() && cell < static_cast<int>(stage.numbers.size());
         ++cell) {
      // Row 0 at the bottom: up on the board is up on the page.
      const double x = bx + stage.column_of(cell) * box;
      const double y = by + (stage.rows - 1 - stage.row_of(cell)) * box;
      const int n = stage.numbers[static_cast<std::size_t>(cell)];
      // The order decides: the start colour wins over the end colour, and both over the sign of
      // the number. A 0 takes the minus colour.
      const Colour fill = cell == stage.start ? kPlayer
                          : cell == stage.end ? kDoor
                          : n > 0             ? kPlus
                                              : kMinus;
      p.box(x, y, box, box, fill, 3, 1, kFloor);
      if (rules::gives_star(stage, cell)) p.dot(x + box - 5, y + 5, 3, kStar);
      p.label(x + box / 2.0, y + box / 2.0 + 4, std::to_string(n), 10, Anchor::Middle,
              cell == stage.start ? kInk : kWhite);
    }
    // Placed below the room for five full boxes, whatever the board's own height, so captions line
    // up along a row.
    const double caption = oy + 8 + 5 * kFullBox + 16;
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a chain of "+" here.
    std::string figures = "#";
    figures += std::to_string(number);
    figures += "  ";
    figures += std::to_string(stage.move_chance);
    figures += " moves  ";
    figures += fixed(solution.difficulty);
    figures += " bits";
    p.label(ox + kCellW / 2.0, caption, figures, 11, Anchor::Middle, kInk);
    p.label(ox + kCellW / 2.0, caption + 14,
            solution.solvable ? "best " + std::to_string(solution.best_score) +
                                    (solution.perfect ? " perfect" : "")
                              : std::string("no clear"),
            10, Anchor::Middle, kInk);
  }
  return p;
}

std::string report_page(const std::string& file_name, const std::vector<SolvedStage>& stages) {
  // The file name is the one outside text on the page.
  std::string source;
  // Quotes pass unchanged, since the name is placed in element text and not in an attribute.
  for (char c : file_name) {
    source += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
  }
  int perfect = 0;
  for (const auto& s : stages) perfect += s.solution.perfect ? 1 : 0;
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + source +
         "</title></head>\n<body style=\"background:#FFF4E6;font-family:sans-serif;color:#3D3D3D"
         "\">\n<h1>" +
         source + "</h1>\n<p>" + std::to_string(stages.size()) + " stages, " +
         std::to_string(perfect) +
         " with the perfect grade in reach.</p>\n<img src=\"curve.svg\" alt=\"difficulty "
         "curve\">\n<h2>Stages</h2>\n<img src=\"stages.svg\" alt=\"stage thumbnails\">\n"
         "<p>The same pictures as PNG: curve.png, stages.png.</p>\n</body></html>\n";
}

// Files written before a failure stay in dir, so a false result can leave a partial report behind.
bool write_report(const std::string& dir, const std::string& source,
                  const std::vector<SolvedStage>& stages, std::string& error) {
  std::error_code code;
  // The error code keeps this call from throwing. If the folder could not be made, opening the
  // first file below fails and supplies the reason.
  std::filesystem::create_directories(dir, code);
  const Picture curve = curve_picture(stages);
  const Picture sheet = thumbnails_picture(stages);
  const std::pair<const char*, std::string> texts[] = {{"curve.svg", to_svg(curve)},
                                                       {"stages.svg", to_svg(sheet)},
                                                       {"index.html", report_page(source, stages)}};
  for (const auto& [name, body] : texts) {
    const auto path = std::filesystem::path(dir) / name;
    std::ofstream out(path, std::ios::binary);
    out << body;
    // A stream that failed to open is still in its failed state here, so one test covers opening
    // and writing.
    if (!out) {
      error = "cannot write " + path.string();
      return false;
    }
  }
  // The second PNG is not tried once the first has failed.
  return write_png(curve, (std::filesystem::path(dir) / "curve.png").string(), error) &&
         write_png(sheet, (std::filesystem::path(dir) / "stages.png").string(), error);
}

}  // namespace numbox::levels

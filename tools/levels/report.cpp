#include "tools/levels/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace numbox::levels {

namespace {

// The game's palette, so the thumbnails look like the boards.
constexpr const char* kBackground = "#FFF4E6";
constexpr const char* kFloor = "#F1DEC9";
constexpr const char* kPlus = "#FF9F68";
constexpr const char* kMinus = "#5DA9E9";
constexpr const char* kPlayer = "#FFD23F";
constexpr const char* kDoor = "#6BCB77";
constexpr const char* kStar = "#FFC300";
constexpr const char* kInk = "#3D3D3D";

std::string num(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string text_at(double x, double y, const std::string& body, int size, const char* anchor,
                    const char* fill = kInk) {
  return "<text x=\"" + num(x) + "\" y=\"" + num(y) + "\" font-size=\"" + std::to_string(size) +
         "\" text-anchor=\"" + anchor + "\" fill=\"" + fill + "\">" + body + "</text>\n";
}

double bits(double chance) {
  return chance > 0 ? -std::log2(chance) : 0;
}

std::string polyline(const std::vector<std::pair<double, double>>& points, const char* colour,
                     const char* dash) {
  std::string out = "<polyline fill=\"none\" stroke=\"" + std::string(colour) +
                    "\" stroke-width=\"2\" stroke-dasharray=\"" + dash + "\" points=\"";
  for (const auto& [x, y] : points) out += num(x) + "," + num(y) + " ";
  return out + "\"/>\n";
}

}  // namespace

std::string curve_svg(const std::vector<SolvedStage>& stages) {
  constexpr double kW = 1000, kH = 520, kLeft = 60, kRight = 20, kTop = 40, kBottom = 60;
  double top = 4;
  for (const auto& s : stages)
    top = std::max({top, s.solution.difficulty, bits(s.solution.perfect_chance)});
  top = std::ceil(top / 4) * 4;
  const int last = stages.empty() ? 1 : std::max(1, stages.back().number);
  const auto px = [&](double stage) { return kLeft + (kW - kLeft - kRight) * stage / last; };
  const auto py = [&](double value) { return kH - kBottom - (kH - kTop - kBottom) * value / top; };

  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(kW) +
                    "\" height=\"" + num(kH) + "\" font-family=\"sans-serif\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"" + std::string(kBackground) + "\"/>\n";
  svg += text_at(kW / 2, 24, "Difficulty over the stages (bits of luck a random player needs)", 16,
                 "middle");
  for (double v = 0; v <= top; v += 4) {
    svg += "<line x1=\"" + num(kLeft) + "\" x2=\"" + num(kW - kRight) + "\" y1=\"" + num(py(v)) +
           "\" y2=\"" + num(py(v)) + "\" stroke=\"#E4CBB0\"/>\n";
    svg += text_at(kLeft - 8, py(v) + 4, num(v), 11, "end");
  }
  for (int n = 0; n <= last; n += std::max(1, last / 10)) {
    svg += text_at(px(n), kH - kBottom + 18, std::to_string(n), 11, "middle");
  }
  svg += text_at(kW / 2, kH - 14, "stage", 12, "middle");
  // Board size as faint bars, so a jump in the curve can be read against a bigger board.
  for (const auto& s : stages) {
    const double h = (kH - kTop - kBottom) * 0.25 * s.stage.cells() / 35.0;
    svg += "<rect x=\"" + num(px(s.number) - 1.5) + "\" y=\"" + num(kH - kBottom - h) +
           "\" width=\"3\" height=\"" + num(h) + "\" fill=\"#F1DEC9\"/>\n";
  }
  std::vector<std::pair<double, double>> clear, perfect;
  for (const auto& s : stages) {
    clear.emplace_back(px(s.number), py(s.solution.difficulty));
    perfect.emplace_back(px(s.number), py(bits(s.solution.perfect_chance)));
  }
  svg += polyline(perfect, kMinus, "4 3");
  svg += polyline(clear, kPlus, "none");
  svg += text_at(kLeft + 10, kTop + 10, "clear", 12, "start", kPlus);
  svg += text_at(kLeft + 60, kTop + 10, "perfect grade", 12, "start", kMinus);
  svg += text_at(kLeft + 170, kTop + 10, "board cells (bars)", 12, "start", "#C9A27E");
  return svg + "</svg>\n";
}

std::string thumbnails_svg(const std::vector<SolvedStage>& stages) {
  constexpr int kPerRow = 10, kCellW = 170, kCellH = 150, kBox = 20;
  const int rows = (static_cast<int>(stages.size()) + kPerRow - 1) / kPerRow;
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    std::to_string(kPerRow * kCellW) + "\" height=\"" +
                    std::to_string(std::max(1, rows) * kCellH) + "\" font-family=\"sans-serif\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"" + std::string(kBackground) + "\"/>\n";
  for (std::size_t i = 0; i < stages.size(); ++i) {
    const auto& [number, stage, solution] = stages[i];
    const double ox = static_cast<double>(i % kPerRow) * kCellW;
    const double oy = static_cast<double>(i / kPerRow) * kCellH;
    const double bx = ox + (kCellW - stage.cols * kBox) / 2.0;
    const double by = oy + 8;
    for (int cell = 0; cell < stage.cells() && cell < static_cast<int>(stage.numbers.size());
         ++cell) {
      // Row 0 at the bottom: up on the board is up on the page.
      const double x = bx + stage.column_of(cell) * kBox;
      const double y = by + (stage.rows - 1 - stage.row_of(cell)) * kBox;
      const int n = stage.numbers[static_cast<std::size_t>(cell)];
      const char* fill = cell == stage.start ? kPlayer
                         : cell == stage.end ? kDoor
                         : n > 0             ? kPlus
                                             : kMinus;
      svg += "<rect x=\"" + num(x + 1) + "\" y=\"" + num(y + 1) + "\" width=\"" +
             std::to_string(kBox - 2) + "\" height=\"" + std::to_string(kBox - 2) +
             "\" rx=\"3\" fill=\"" + fill + "\" stroke=\"" + kFloor + "\"/>\n";
      if (rules::gives_star(stage, cell)) {
        svg += "<circle cx=\"" + num(x + kBox - 5) + "\" cy=\"" + num(y + 5) +
               "\" r=\"3\" fill=\"" + kStar + "\" stroke=\"#E09E00\"/>\n";
      }
      svg += text_at(x + kBox / 2.0, y + kBox / 2.0 + 4, std::to_string(n), 10, "middle",
                     cell == stage.start ? kInk : "#FFFFFF");
    }
    const double caption = oy + 8 + 5 * kBox + 16;
    svg += text_at(ox + kCellW / 2.0, caption,
                   std::to_string(number) + " · " + std::to_string(stage.move_chance) +
                       " moves · " + num(solution.difficulty) + " bits",
                   11, "middle");
    svg += text_at(ox + kCellW / 2.0, caption + 14,
                   solution.solvable ? "best " + std::to_string(solution.best_score) +
                                           (solution.perfect ? " perfect" : "")
                                     : std::string("no clear"),
                   10, "middle");
  }
  return svg + "</svg>\n";
}

std::string report_page(const std::string& source, const std::vector<SolvedStage>& stages) {
  int perfect = 0;
  for (const auto& s : stages) perfect += s.solution.perfect ? 1 : 0;
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + source +
         "</title></head>\n<body style=\"background:" + kBackground +
         ";font-family:sans-serif;color:" + kInk + "\">\n<h1>" + source + "</h1>\n<p>" +
         std::to_string(stages.size()) + " stages, " + std::to_string(perfect) +
         " with the perfect grade in reach.</p>\n<img src=\"curve.svg\" alt=\"difficulty curve\">\n"
         "<h2>Stages</h2>\n<img src=\"stages.svg\" alt=\"stage thumbnails\">\n</body></html>\n";
}

bool write_report(const std::string& dir, const std::string& source,
                  const std::vector<SolvedStage>& stages, std::string& error) {
  std::error_code code;
  std::filesystem::create_directories(dir, code);
  const std::pair<const char*, std::string> files[] = {{"curve.svg", curve_svg(stages)},
                                                       {"stages.svg", thumbnails_svg(stages)},
                                                       {"index.html", report_page(source, stages)}};
  for (const auto& [name, body] : files) {
    const auto path = std::filesystem::path(dir) / name;
    std::ofstream out(path, std::ios::binary);
    out << body;
    if (!out) {
      error = "cannot write " + path.string();
      return false;
    }
  }
  return true;
}

}  // namespace numbox::levels

// numbox-levels: solves, generates, checks and pictures the stage catalogue "DBmap.json".
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/levels/check.h"
#include "core/levels/generator.h"
#include "core/rules/catalogue_values.h"
#include "json/json_write.h"
#include "tools/levels/catalogue_writer.h"
#include "tools/levels/report.h"
#include "tools/levels/solution_text.h"

namespace {

using namespace numbox;
using namespace numbox::levels;

constexpr const char* kUsage =
    "usage:\n"
    "  numbox-levels solve FILE [--stage N] [--json]\n"
    "  numbox-levels generate --count N --seed S [--out FILE] [--progress]\n"
    "  numbox-levels check FILE\n"
    "  numbox-levels report FILE --out DIR\n";

// The command line as typed. Option values stay text until the command that uses them parses them,
// and an option the command does not use is ignored.
struct Args {
  std::string command;
  std::vector<std::string> files;
  std::optional<std::string> stage, count, seed, out;
  bool json = false;
  bool progress = false;
  std::string error;
};

// Stops at the first mistake and leaves it in `error`, which main tests before anything else.
Args parse_args(int argc, char** argv) {
  Args args;
  if (argc < 2) {
    args.error = "no command";
    return args;
  }
  args.command = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    // Points at the field a value option fills, or is null for flags and files. The next argument
    // is taken as the value whatever it looks like, and a repeated option keeps its last value.
    std::optional<std::string>* value = arg == "--stage"   ? &args.stage
                                        : arg == "--count" ? &args.count
                                        : arg == "--seed"  ? &args.seed
                                        : arg == "--out"   ? &args.out
                                                           : nullptr;
    if (value) {
      if (i + 1 == argc) {
        args.error = arg + " needs a value";
        return args;
      }
      *value = argv[++i];
    } else if (arg == "--json") {
      args.json = true;
    } else if (arg == "--progress") {
      args.progress = true;
    } else if (arg.rfind("--", 0) == 0) {
      // The prefix test matches only a leading "--", so "-x" counts as a file name.
      args.error = "unknown option " + arg;
      return args;
    } else {
      args.files.push_back(arg);
    }
  }
  return args;
}

// An empty file gives an empty string, while one that cannot be opened gives nullopt. Binary mode
// keeps the bytes as they are on disk.
std::optional<std::string> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string source_name(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

// Returns exit status 2, so a command can print its message and leave in one statement. `load`
// wants only the message and drops the number.
int fail(const std::string& message) {
  std::cerr << "numbox-levels: " << message << "\n";
  return 2;
}

// The stages of a catalogue file that read; reading errors go to stderr.
struct Loaded {
  std::vector<SolvedStage> stages;
  bool all_read = true;
};

// Gives nullopt when the file, the catalogue as a whole or the wanted stage number is no good. The
// message is already printed by then, so callers just return 2. A single unreadable record is
// skipped and only clears `all_read`.
std::optional<Loaded> load(const std::string& path, std::optional<int> only) {
  const auto text = read_file(path);
  if (!text) {
    fail("cannot read " + path);
    return std::nullopt;
  }
  const auto catalogue = rules::read_catalogue_text(*text, source_name(path));
  if (!catalogue.error.empty()) {
    std::cerr << catalogue.error << "\n";
    return std::nullopt;
  }
  Loaded loaded;
  const int records = static_cast<int>(catalogue.records.size());
  // With 11 records the stages are 1 to 10; 0 is refused because record 0 is not a stage.
  if (only && (*only < 1 || *only >= records)) {
    fail(source_name(path) + " has no stage " + std::to_string(*only) + " (stages 1 to " +
         std::to_string(records - 1) + ")");
    return std::nullopt;
  }
  // With `only` at 4 the loop runs for 4 alone; without it, from 1 to the last record.
  for (int number = only.value_or(1); number < (only ? *only + 1 : records); ++number) {
    const auto& read = catalogue.records[static_cast<std::size_t>(number)];
    if (!read.stage) {
      std::cerr << read.error << "\n";
      loaded.all_read = false;
      continue;
    }
    // The solution stays empty here; run_solve and run_report fill it in.
    loaded.stages.push_back({number, *read.stage, {}});
  }
  return loaded;
}

int run_solve(const Args& args) {
  if (args.files.size() != 1) return fail("solve needs one FILE");
  std::optional<int> only;
  if (args.stage) {
    only = rules::parse_int(*args.stage);
    if (!only) return fail("--stage needs a number, not " + *args.stage);
  }
  auto loaded = load(args.files[0], only);
  if (!loaded) return 2;
  // Every value added to the document must come from its own allocator `a`, and the document must
  // outlive them.
  json::Document out(rapidjson::kObjectType);
  json::Allocator& a = out.GetAllocator();
  json::Value stages(rapidjson::kArrayType);
  for (auto& s : loaded->stages) {
    // Text lines go out as each stage is solved, while JSON is gathered and printed once at the
    // end.
    s.solution = solve(s.stage);
    if (args.json) {
      stages.PushBack(solution_json(s.number, s.stage, s.solution, a), a);
    } else {
      std::cout << solution_line(s.number, s.stage, s.solution) << ", "
                << effort_text(human_effort(s.stage)) << "\n";
    }
  }
  if (args.json) {
    out.AddMember("source", json::text(source_name(args.files[0]), a), a);
    out.AddMember("stages", stages, a);
    std::cout << json::write_json_indented(out, json::Keys::AsBuilt) << "\n";
  }
  // 1 tells a script that some record did not read, though the others were solved and printed.
  return loaded->all_read ? 0 : 1;
}

int run_generate(const Args& args) {
  if (!args.files.empty()) return fail("generate takes no FILE (use --out)");
  if (!args.count || !args.seed) return fail("generate needs --count N and --seed S");
  const auto count = rules::parse_int(*args.count);
  if (!count || *count < 1) return fail("--count needs a number of at least 1");
  std::uint64_t seed = 0;
  const auto [end, ec] =
      std::from_chars(args.seed->data(), args.seed->data() + args.seed->size(), seed);
  // The whole text must be used up: "12x" stops at the x and is refused, as are a minus sign and a
  // number too big for 64 bits.
  if (ec != std::errc() || end != args.seed->data() + args.seed->size()) {
    return fail("--seed needs a whole number, not " + *args.seed);
  }
  // Shared with the progress callback, which resets it after each stage, so the time shown is that
  // stage's own and not the total.
  auto began = std::chrono::steady_clock::now();
  std::function<void(const GeneratedStage&)> progress;
  if (args.progress)
    progress = [&](const GeneratedStage& made) {
      const auto now = std::chrono::steady_clock::now();
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - began).count();
      began = now;
      std::cerr << "stage " << made.stage.name << ": " << made.stage.cols << "x" << made.stage.rows
                << ", " << ms << " ms";
      std::cerr << ", " << role_name(made.role);
      if (made.lesson != Lesson::None) std::cerr << " " << lesson_name(made.lesson);
      std::cerr << ", effort " << made.figures.effort.perfect_bits << " bits to perfect";
      std::cerr << "\n";
    };
  // Record 0 goes in first, so that stage 1 lands at position 1, where the reader looks for it.
  std::vector<rules::Stage> records{record_zero()};
  for (auto& made : generate(*count, seed, progress)) {
    records.push_back(std::move(made.stage));
  }
  const std::string text = catalogue_json(records);
  // Without --out the catalogue itself goes to stdout; progress lines use stderr and so never mix
  // with it.
  if (!args.out) {
    std::cout << text;
    return 0;
  }
  std::ofstream out(*args.out, std::ios::binary);
  out << text;
  // A file that could not be opened is caught here too, since the stream stays failed through the
  // write.
  if (!out) return fail("cannot write " + *args.out);
  std::cerr << "wrote " << *count << " stages to " << *args.out << "\n";
  return 0;
}

int run_check(const Args& args) {
  if (args.files.size() != 1) return fail("check needs one FILE");
  const auto text = read_file(args.files[0]);
  if (!text) return fail("cannot read " + args.files[0]);
  const std::string name = source_name(args.files[0]);
  const auto check = check_catalogue_figures(*text, name);
  // Errors go to stderr and figures to stdout, and figures are printed even when there are errors.
  for (const auto& error : check.errors) std::cerr << error << "\n";
  if (!check.figures.empty()) std::cout << name << ":\n" << figures_text(check);
  if (!check.errors.empty()) {
    std::cerr << name << ": " << check.errors.size() << " error(s)\n";
    return 1;
  }
  std::cout << name << ": every stage reads, builds, is fair and keeps the design rules\n";
  return 0;
}

int run_report(const Args& args) {
  if (args.files.size() != 1 || !args.out) return fail("report needs FILE and --out DIR");
  auto loaded = load(args.files[0], std::nullopt);
  if (!loaded) return 2;
  // Solutions and efforts are stored in the loaded stages themselves, which write_report then
  // receives.
  for (auto& s : loaded->stages) {
    s.solution = solve(s.stage);
    s.effort = human_effort(s.stage);
  }
  std::string error;
  if (!write_report(*args.out, source_name(args.files[0]), loaded->stages, error)) {
    return fail(error);
  }
  std::cout << "wrote " << *args.out << "/index.html: curve and stages as SVG and PNG\n";
  return loaded->all_read ? 0 : 1;
}

}  // namespace

// Exit status is 0 when all went well, 1 when the file was read but has faulty records, and 2 when
// the command could not do its work.
int main(int argc, char** argv) {
  const Args args = parse_args(argc, argv);
  if (!args.error.empty()) {
    std::cerr << "numbox-levels: " << args.error << "\n" << kUsage;
    return 2;
  }
  if (args.command == "solve") return run_solve(args);
  if (args.command == "generate") return run_generate(args);
  if (args.command == "check") return run_check(args);
  if (args.command == "report") return run_report(args);
  std::cerr << "numbox-levels: unknown command " << args.command << "\n" << kUsage;
  return 2;
}

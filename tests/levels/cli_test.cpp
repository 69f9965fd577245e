// The numbox-levels commands as a designer runs them.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/rules/stage.h"
#include "core/rules/walk.h"
#include "tests/levels/run_command.h"
#include "tests/support/scratch_dir.h"

namespace {

using levels_test::quoted;

class LevelsCommand : public ::testing::Test {
 protected:
  // The shell gets args as it stands, so it can hold several words, and paths in it must come
  // through file(). Each run overwrites stderr.txt, but the returned Ran keeps its own copy of the
  // text.
  levels_test::Ran levels(const std::string& args) {
    const auto tool = levels_test::bin_dir() / "tools" / "levels" / "numbox-levels";
    return levels_test::run(quoted(tool.string()) + " " + args, scratch_.path() / "stderr.txt");
  }
  // Quoted for the shell only. read() needs the plain path from scratch_.file(), or the quotes
  // would become part of the name it opens.
  std::string file(const std::string& name) { return quoted(scratch_.file(name)); }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  ScratchDir scratch_;
};

TEST_F(LevelsCommand, GenerateCheckSolveAndReportACatalogue) {
  const auto made = levels("generate --count 12 --seed 5 --out " + file("a.json"));
  ASSERT_EQ(made.status, 0) << made.err;
  // The same count and seed go to a second file, which must match the first byte for byte.
  ASSERT_EQ(levels("generate --count 12 --seed 5 --out " + file("b.json")).status, 0);
  EXPECT_EQ(read(scratch_.file("a.json")), read(scratch_.file("b.json")));

  const auto checked = levels("check " + file("a.json"));
  EXPECT_EQ(checked.status, 0) << checked.err;
  EXPECT_NE(checked.out.find("fair"), std::string::npos);

  // The walk the solver prints clears the stage it read, with the stars and moves it says.
  const auto solved = levels("solve " + file("a.json") + " --stage 9 --json");
  ASSERT_EQ(solved.status, 0) << solved.err;
  const auto report = nlohmann::json::parse(solved.out);
  ASSERT_EQ(report["stages"].size(), 1u);
  const auto& s = report["stages"][0];
  EXPECT_EQ(s["stage"], 9);
  EXPECT_TRUE(s["perfect"].get<bool>());
  const auto catalogue =
      numbox::rules::read_catalogue_text(read(scratch_.file("a.json")), "a.json");
  // Record 0 comes before the 12 stages, which makes 13 and puts stage 9 at index 9.
  ASSERT_EQ(catalogue.records.size(), 13u);
  const auto& stage = *catalogue.records[9].stage;
  auto walk = numbox::rules::start_walk(stage);
  for (char letter : s["solution"].get<std::string>()) {
    // Blanks are skipped; every other letter must name a direction, since the result is
    // dereferenced at once.
    if (letter != ' ') numbox::rules::step(stage, walk, *numbox::rules::dir_from_letter(letter));
  }
  EXPECT_EQ(walk.result, numbox::rules::GameStep::Cleared);
  EXPECT_EQ(walk.stars, s["solution_stars"]);
  EXPECT_EQ(walk.moves, s["solution_moves"]);
  // The score is worked out from the replayed stars and moves, so the tool's best_score has to
  // agree with the shared rules.
  EXPECT_EQ(numbox::rules::stage_score(stage.move_chance, walk.stars, walk.moves), s["best_score"]);

  const auto pictured = levels("report " + file("a.json") + " --out " + file("report"));
  ASSERT_EQ(pictured.status, 0) << pictured.err;
  const std::string curve = read(scratch_.file("report/curve.svg"));
  const std::string sheet = read(scratch_.file("report/stages.svg"));
  EXPECT_NE(curve.find("<line x1="), std::string::npos);  // the curve's segments
  for (int n = 1; n <= 12; ++n) {
    // The closing blank keeps #1 from matching #10, #11 or #12.
    EXPECT_NE(sheet.find(">#" + std::to_string(n) + " "), std::string::npos) << "thumbnail " << n;
  }
  EXPECT_NE(read(scratch_.file("report/index.html")).find("stages.svg"), std::string::npos);
  for (const char* png : {"report/curve.png", "report/stages.png"}) {
    // Every PNG begins with these 8 bytes, so an empty or differently encoded file fails here.
    EXPECT_EQ(read(scratch_.file(png)).substr(0, 8), "\x89PNG\r\n\x1a\n") << png;
  }
}

TEST_F(LevelsCommand, ABrokenCatalogueFailsTheCheckNamingStageAndField) {
  // The temporary stream closes at the end of this statement, so the text is written before the
  // tool starts. Stage 1 can be cleared: 1 plus 2 gives the door's 3 in two moves, which leaves
  // its one-cell star list as the fault to find.
  std::ofstream(scratch_.file("bad.json")) << R"({"map": [{},
        {"mapsizex":3,"mapsizey":1,"start":0,"end":2,"movechance":4,"boxnums":"1,2,3","star":"1"},
        {"mapsizex":3,"mapsizey":1,"start":0,"end":2,"movechance":"x","boxnums":"1,2,3","star":"1"}]})";
  const auto checked = levels("check " + file("bad.json"));
  // Faults in a readable catalogue end in status 1, apart from the 2 for wrong use. Both stages
  // must be named below, so the check has to go on after the first bad one.
  EXPECT_EQ(checked.status, 1);
  EXPECT_NE(checked.err.find("bad.json: stage 1: \"star\": 1 cells, need exactly 3"),
            std::string::npos)
      << checked.err;
  EXPECT_NE(checked.err.find("bad.json: stage 2: \"movechance\""), std::string::npos)
      << checked.err;
}

TEST_F(LevelsCommand, WrongUseIsRefusedWithAReason) {
  // No command, an unknown one, missing or out-of-range options, a missing or extra file, and an
  // option without its value.
  const char* wrong[] = {"",
                         "frobnicate",
                         "generate --count 5",
                         "generate --count 0 --seed 1",
                         "generate --count 5 --seed -1",
                         "solve",
                         "check a b",
                         "report x.json",
                         "solve x.json --stage"};
  for (const char* args : wrong) {
    const auto ran = levels(args);
    EXPECT_EQ(ran.status, 2) << args;
    EXPECT_NE(ran.err.find("numbox-levels: "), std::string::npos) << args;
  }
  // The command is well formed here, but its file does not exist; that ends in status 2 as well.
  const auto missing = levels("solve " + file("none.json"));
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("cannot read"), std::string::npos);
}

}  // namespace

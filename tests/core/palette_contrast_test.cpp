// Every number reads against its box for any eye: at least 4.5 : 1 contrast (the measure for
// small text; board numbers are large, which needs only 3 : 1) in the shipped palette and in the
// built-in one that stands when the settings file cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "backends/native/captured_log.h"
#include "core/game_settings.h"
#include "tests/support/contrast.h"

namespace {

using testing_support::contrast;

void expect_readable(const numbox::Palette& p, const char* which) {
  struct Pair {
    const char* kind;
    engine::Color box, number;
  };
  const Pair pairs[] = {{"player", p.ColorPlayer, p.TextColorPlayer},
                        {"door", p.ColorDoor, p.TextColorDoor},
                        {"plus", p.ColorPlus, p.TextColorPlus},
                        {"minus", p.ColorMinus, p.TextColorMinus}};
  for (const Pair& pair : pairs) {
    EXPECT_GE(contrast(pair.box, pair.number), 4.5f) << which << " " << pair.kind;
  }
}

TEST(PaletteContrast, KnowsTheMeasure) {
  EXPECT_NEAR(contrast({1, 1, 1, 1}, {0, 0, 0, 1}), 21.0f, 0.01f);
  // The white digits on the orange box that were hard to read.
  EXPECT_NEAR(contrast({1, 1, 1, 1}, {1.0f, 0.624f, 0.408f, 1}), 2.0f, 0.05f);
}

TEST(PaletteContrast, EveryNumberReadsOnItsBox) {
  expect_readable(numbox::Palette{}, "built-in");
  std::ifstream in(std::filesystem::path(NUMBOX_DATA_DIR) / numbox::kSettingsFile);
  std::ostringstream text;
  text << in.rdbuf();
  headless::CapturedLog log;
  numbox::GameSettings shipped;
  ASSERT_TRUE(numbox::read_settings(text.str(), shipped, log));
  expect_readable(shipped.palette, "shipped");
}

}  // namespace

// The language choice, the window's size at start and the screenshot's pixel order.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "backends/desktop/screenshot.h"
#include "backends/desktop/sdl_device.h"
#include "backends/desktop/window_size.h"

namespace {

TEST(Language, TheCommandLineWinsThenTheFirstPreferredLocaleThenEnglish) {
  char ko[] = "ko", kr[] = "KR", en[] = "EN", us[] = "US";
  // Like the lists SDL returns, each one ends at an entry with a null language; in the one named
  // none that end comes first.
  const SDL_Locale korean_first[] = {{ko, kr}, {en, us}, {nullptr, nullptr}};
  const SDL_Locale english_upper[] = {{en, us}, {nullptr, nullptr}};
  const SDL_Locale none[] = {{nullptr, nullptr}};
  struct Case {
    const char* chosen;
    const SDL_Locale* preferred;
    const char* language;
  };
  // An empty choice hands over to the locale list, and a null list is allowed, as SDL returns one
  // when it knows no locales. Upper case has to come out lower: KO gives ko.
  const Case cases[] = {
      {"en", korean_first, "en"}, {"KO", nullptr, "ko"}, {"", korean_first, "ko"},
      {"", english_upper, "en"},  {"", none, "en"},      {"", nullptr, "en"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(desktop::pick_language(c.chosen, c.preferred), c.language) << c.chosen;
  }
}

TEST(WindowSize, ThePortraitShrinksToTheUsableAreaAndAnAskedSizeStands) {
  using desktop::WindowSize;
  const struct {
    const char* name;
    // With no size asked for, these rows keep 48 points of the usable height free and hold 9:16:
    // 728 - 48 = 680, and 680 * 9 / 16 = 382.5, cut to 382. The result stays between 180 x 320 and
    // 540 x 960, even where 320 is taller than the screen.
    std::optional<WindowSize> usable;
    // One side alone sets the other by 9:16; both together are taken as given, even beyond the
    // usable area.
    std::optional<int> width, height;
    WindowSize size;
  } cases[] = {
      {"a 1280 x 720 laptop, a 32-point panel", WindowSize{1280, 688}, {}, {}, {360, 640}},
      {"a 1366 x 768 laptop", WindowSize{1366, 728}, {}, {}, {382, 680}},
      {"a full HD screen", WindowSize{1920, 1040}, {}, {}, {540, 960}},
      {"a screen on its side", WindowSize{1080, 1880}, {}, {}, {540, 960}},
      {"a tiny screen: the window's least", WindowSize{320, 240}, {}, {}, {180, 320}},
      {"no display known", std::nullopt, {}, {}, {540, 960}},
      {"both sides asked for", WindowSize{1280, 688}, 1920, 1080, {1920, 1080}},
      {"the width asked for", WindowSize{1280, 688}, 360, {}, {360, 640}},
      {"the height asked for", std::nullopt, {}, 1920, {1080, 1920}},
  };
  for (const auto& c : cases) {
    const WindowSize got = desktop::start_window_size(c.usable, c.width, c.height);
    EXPECT_EQ(got, c.size) << c.name << ": " << got.width << " x " << got.height;
  }
}

TEST(Screenshot, RowsAreTurnedTopDownAndPixelsMadeOpaque) {
  // 2 x 3 pixels as GL gives them: bottom row first, alpha whatever the blending left.
  std::vector<std::uint8_t> rgba = {
      1, 1, 1, 0,  2, 2, 2, 10,   // bottom
      3, 3, 3, 20, 4, 4, 4, 30,   // middle
      5, 5, 5, 40, 6, 6, 6, 255,  // top
  };
  desktop::to_top_down_opaque(rgba, 2, 3);
  // Left and right must not swap, so 5 still precedes 6. With three rows the middle one keeps its
  // place, yet its alpha must still become 255.
  const std::vector<std::uint8_t> expected = {
      5, 5, 5, 255, 6, 6, 6, 255, 3, 3, 3, 255, 4, 4, 4, 255, 1, 1, 1, 255, 2, 2, 2, 255,
  };
  EXPECT_EQ(rgba, expected);
}

}  // namespace

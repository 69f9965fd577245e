// The screens around the windows (the opening, the loading screen, the title, the shop and the
// stage's own bar and counter) in the real fonts: no text there draws under the game's smallest
// size on the narrowest phone, in either language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "tests/scenarios/play.h"

#ifdef NUMBOX_WINDOW_SHOTS_RENDERER
#include "tests/window_shots/text_measure.h"

namespace {

using namespace around;

TEST(ScreenTexts, NoneReadsSmallOnTheNarrowestPhone) {
  const window_shots::TextMeasure measure;
  ASSERT_TRUE(measure.ok());
  const struct {
    const char* scene;
    double settle;  // until every text of the screen is up
  } screens[] = {{"Opening", 5.5},
                 {"LoadingScene", 0.5},
                 {"OpennigScene", 2.0},
                 {"ShopScene", 2.0},
                 {"ProtoType", 2.0}};
  for (const char* language : {"ko", "en"}) {
    for (const auto& screen : screens) {
      testing_support::TestWorldOptions o;
      o.first_scene = screen.scene;
      o.language = language;
      TestWorld w(o);
      w.world().set_screen_size({360, 640});
      ASSERT_TRUE(run_until(w, [&] { return w.world().scene_name() == screen.scene; }));
      w.run(screen.settle);
      int seen = 0;
      for (engine::Label* l : w.world().find_all<engine::Label>()) {
        if (!l->object().active_in_hierarchy() || l->text().empty()) continue;
        ++seen;
        EXPECT_GE(measure.drawn_size(*l), window_shots::kSmallestText)
            << language << " " << screen.scene << " " << l->object().name() << " \"" << l->text()
            << "\"";
      }
      EXPECT_GT(seen, 0) << language << " " << screen.scene;
    }
  }
}

}  // namespace

#endif

// The words of the service pills (the side menu's column and the title's row) and of the damaged
// data notice, measured in the real fonts: each keeps clear of its pill's rounded ends and none
// shrinks so far that it reads small, in both languages.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "tests/scenarios/play.h"
#include "ui/data_notice.h"
#include "ui/ui_factory.h"

#ifdef NUMBOX_WINDOW_SHOTS_RENDERER
#include "tests/window_shots/text_measure.h"

namespace {

using namespace around;

using Measure = window_shots::TextMeasure;

// Every caption of a service control now shown: inside the caption box that keeps clear of the
// pill's rounded ends, and `kept` of its size at the least.
void check_captions(TestWorld& w, const Measure& m, const std::string& prefix,
                    const std::string& when, float kept = 0.75f) {
  int seen = 0;
  for (const char* id : {"RankingBtn", "AchievementsBtn", "ShareBtn", "RateBtn"}) {
    engine::GameObject* pill = w.world().find(prefix + id);
    if (pill == nullptr) continue;
    ++seen;
    const engine::Label* caption = pill->find_child("Caption")->get<engine::Label>();
    const engine::Vec2 size = pill->get<engine::Button>()->size();
    const gles::TextLayout t = m.layout(*caption);
    const std::string what = when + " " + prefix + id + " \"" + caption->text() + "\"";
    EXPECT_GE(t.scale, kept) << what;
    ASSERT_FALSE(t.line_widths.empty()) << what;
    EXPECT_LE(t.line_widths[0], numbox::ui::caption_box(size).x + 0.5f) << what;
  }
  EXPECT_GE(seen, 3) << when;
}

TEST(ServiceCaptions, FitTheirPillsInBothLanguages) {
  Measure m;
  ASSERT_TRUE(m.ok());
  for (const char* language : {"ko", "en"}) {
    {
      Game g;
      g.w.device().set_language(language);
      ASSERT_TRUE(tutorial_closed(g.w));
      tap(g.w, "MenuBtn");
      g.w.run(1.0);
      check_captions(g.w, m, "Menu", std::string(language) + " side menu");
    }
    for (bool store : {false, true}) {
      testing_support::TestWorldOptions o;
      o.first_scene = "OpennigScene";
      o.language = language;
      TestWorld w(o);
      w.sharing().set_app_store(store);
      ASSERT_TRUE(run_until(w, [&] { return w.world().find("RankingBtn") != nullptr; }));
      w.run(1.0);
      // Four pills share the row only in a build with a store (none of ours has one): smaller
      // words there, still well above the smallest text of the game.
      check_captions(w, m, "", std::string(language) + " title" + (store ? " with a store" : ""),
                     store ? 0.6f : 0.75f);
    }
  }
}

TEST(ServiceCaptions, TheDataNoticeReadsAtItsOwnSize) {
  Measure m;
  ASSERT_TRUE(m.ok());
  for (const char* language : {"ko", "en"}) {
    for (bool large : {false, true}) {
      ScratchDir dir;
      testing_support::TestWorldOptions o = known_stages(dir);
      o.language = language;
      std::ofstream(dir.file("DBmap.json"))
          << R"({"map":[{},{"name":"1","mapsizex":3,"mapsizey":1,"start":0,"end":2,)"
             R"("movechance":")" +
                 std::string(5000, '7') + R"(","boxnums":"1,2,3","star":"0,1,2"}]})";
      TestWorld w(o);
      ASSERT_TRUE(run_until(w, [&] { return w.world().find("DataNoticeBtn") != nullptr; }));
      large_text(w, large);
      w.run(0.5);
      const std::string at = std::string(language) + (large ? " large text" : "");
      engine::GameObject* notice = w.world().find(numbox::kDataNotice);
      ASSERT_NE(notice, nullptr);
      int labels = 0;
      for (engine::GameObject* c : notice->children()) {
        const engine::Label* l = c->get<engine::Label>();
        if (l == nullptr || !c->active_self()) continue;
        ++labels;
        const gles::TextLayout t = m.layout(*l);
        EXPECT_GE(t.scale, 0.75f) << at << " " << c->name() << " \"" << l->text() << "\"";
        EXPECT_LE(t.line_height * static_cast<float>(t.line_widths.size()), l->size().y + 1)
            << at << " " << c->name();
      }
      EXPECT_EQ(labels, 3) << at;  // the heading, the file, why
    }
  }
}

}  // namespace

#endif

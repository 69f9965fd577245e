// The side menu's movements and the two settings it carries.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "platform/prefs.h"
#include "save/encrypted_player_prefs.h"
#include "save/saved_keys.h"
#include "tests/support/contrast.h"
#include "tests/support/stage_world.h"
#include "tests/support/test_world.h"
#include "ui/menu_set_controller.h"
#include "ui/on_off_toggle.h"

namespace {

using numbox::MenuSetController;
using testing_support::StageWorld;
namespace keys = numbox::keys;

// The same record fills all three places. The held-board test relies on a swipe right being a
// legal first move here, as it expects that swipe to count as one.
std::vector<std::string> corridor() {
  const std::string r = StageWorld::record(4, 2, 0, 7, 10, "1,0,0,0,0,0,0,9", "1,2,3");
  return {r, r, r};
}

// Positions are compared in the menu's own space, where its anchors and items live.
void expect_at(const engine::GameObject& item, const engine::GameObject* anchor, float angle,
               const char* what) {
  const engine::Vec3 p = item.local_position(), a = anchor->local_position();
  EXPECT_NEAR(p.x, a.x, 0.01f) << what;
  EXPECT_NEAR(p.y, a.y, 0.01f) << what;
  // The angle is compared as a plain number with no wrapping, so a stroke expected at -45 fails if
  // its rotation reads 315.
  EXPECT_NEAR(item.local_rotation().z, angle, 0.01f) << what;
}
float alpha(const engine::Sprite* s) {
  return s->alpha();
}

// The backdrop is not symmetrical: it appears in the same call that opens the menu, but goes only
// once the closing movement has ended. That is why it is checked both before and after each run.
TEST(SideMenu, OpeningFansTheItemsOutAndCrossesTheStrokes) {
  StageWorld s(corridor());
  MenuSetController& m = *MenuSetController::instance(s.world());
  ASSERT_FALSE(m.MenuOn);
  ASSERT_FALSE(s.gm().WindowOn);

  m.BtnMenuClick();
  EXPECT_TRUE(m.MenuOn);
  EXPECT_TRUE(s.gm().WindowOn);
  EXPECT_TRUE(m.DisSet->active_self()) << "the backdrop comes at once";
  // The extra 0.05 s carries the world past the end of the movement, so the items are compared at
  // rest and not just short of their anchors.
  s.run(m.DisTime + 0.05);
  expect_at(m.Item0->object(), m.Pos0, 0, "Item0");
  expect_at(m.Item1->object(), m.Pos1, 0, "Item1");
  expect_at(*m.Item2, m.Pos2, 0, "Item2");
  expect_at(m.Item3->object(), m.Pos3, 0, "Item3");
  expect_at(m.Item4->object(), m.Pos4, 0, "Item4");
  // Both strokes end on the one anchor, turned 45 degrees in opposite directions, which makes the
  // cross.
  expect_at(m.Item5_1->object(), m.Pos5, 45, "Item5_1");
  expect_at(m.Item5_2->object(), m.Pos5, -45, "Item5_2");
  for (const engine::Sprite* item : {m.Item0, m.Item1, m.Item3, m.Item4}) {
    EXPECT_FLOAT_EQ(alpha(item), 1.0f) << item->object().name();
  }

  m.BtnMenuClick();
  EXPECT_FALSE(m.MenuOn);
  EXPECT_FALSE(s.gm().WindowOn);
  EXPECT_TRUE(m.DisSet->active_self()) << "the backdrop waits for the end check";
  s.run(m.DisTime + 0.05);
  EXPECT_FALSE(m.DisSet->active_self());
  // Closed items lie stacked on the first anchor, a quarter turn round and fully transparent.
  for (const engine::Sprite* item : {m.Item0, m.Item1, m.Item3, m.Item4}) {
    expect_at(item->object(), m.Pos0, 90, item->object().name().c_str());
    EXPECT_FLOAT_EQ(alpha(item), 0.0f) << item->object().name();
  }
  // This item is held as a plain object and not as a sprite, so it is checked for place and angle
  // but not for alpha in the loop above.
  expect_at(*m.Item2, m.Pos0, 90, "Item2");
  // Unlike the items, the strokes part again when closed: each goes back to an anchor of its own,
  // with no turn.
  expect_at(m.Item5_1->object(), m.Pos0_1, 0, "Item5_1");
  expect_at(m.Item5_2->object(), m.Pos0_2, 0, "Item5_2");
}

// Two taps cancel out, so the menu must end as it began. Starting open, the first tap begins a
// close and the second reopens it halfway. The close's end check must then not hide the backdrop
// of a menu that is open again.
TEST(SideMenu, ASecondTapWithinAMovementDecidesHowItEnds) {
  for (bool start_open : {false, true}) {
    StageWorld s(corridor());
    MenuSetController& m = *MenuSetController::instance(s.world());
    if (start_open) {
      m.MenuOpen();
      s.run(m.DisTime + 0.05);
    }
    m.BtnMenuClick();
    s.run(m.DisTime * 0.5);
    m.BtnMenuClick();
    // This is a full movement counted from the second tap, so it also passes the moment at which
    // the interrupted first movement would have ended.
    s.run(m.DisTime + 0.05);
    EXPECT_EQ(m.MenuOn, start_open);
    EXPECT_EQ(m.DisSet->active_self(), start_open);
    EXPECT_EQ(s.gm().WindowOn, start_open);
    expect_at(m.Item1->object(), start_open ? m.Pos1 : m.Pos0, start_open ? 0 : 90, "Item1");
  }
}

// Closing the menu over the tutorial or the paused window leaves the board held by that window: a
// swipe under it is neither taken nor kept for later, and the first swipe after it closes is.
TEST(SideMenu, ClosingLeavesTheBoardHeldUnderAnOpenWindow) {
  enum class Under { Tutorial, Pause };
  for (const Under under : {Under::Tutorial, Under::Pause}) {
    SCOPED_TRACE(under == Under::Tutorial ? "tutorial" : "paused window");
    testing_support::StageWorldOptions o;
    // With the tutorial not yet seen, its window is already open when the stage is ready. The
    // pause case skips it and opens its own window below.
    o.tutorial_seen = under != Under::Tutorial;
    StageWorld s(corridor(), o);
    ASSERT_TRUE(s.ready());
    MenuSetController& m = *MenuSetController::instance(s.world());
    if (under == Under::Pause) s.gm().WinOpen();
    m.MenuOpen();
    s.run(m.DisTime + 0.05);
    m.MenuClose();
    s.run(m.DisTime + 0.05);
    EXPECT_TRUE(s.gm().WindowOn);
    s.steps("R");
    EXPECT_FALSE(s.host().logged("Swipe Right")) << "touches under a window are not read";
    if (under == Under::Tutorial) {
      ASSERT_TRUE(s.host().tap("TutoCloseBtn"));
      s.host().play_finger();
    } else {
      s.gm().WinClose();
    }
    // A swipe that had been kept would have time to play out here, so a count of zero afterwards
    // shows that it was dropped and not merely late.
    s.run(1.0);
    EXPECT_FALSE(s.gm().WindowOn);
    EXPECT_EQ(s.gm().currentMoveCount, 0) << "the swipe under the window was not kept";
    s.steps("R");
    EXPECT_EQ(s.gm().currentMoveCount, 1);
  }
}

TEST(SideMenu, TheStoredSettingChoosesWhichVibrationIconFades) {
  const struct {
    const char* name;
    int value;
    bool plain;  // written behind the store's back, so it fails its check and reads as 0
    bool on_icon, off_icon;
  } cases[] = {
      {"on", 0, false, true, false},
      {"off", 1, false, false, true},
      {"tampered reads as on", 1, true, true, false},
      {"neither", 7, false, false, false},
  };
  for (const auto& c : cases) {
    StageWorld s(corridor());
    MenuSetController& m = *MenuSetController::instance(s.world());
    if (c.plain) {
      s.host().prefs().set_int(keys::kVibrateOn.name, c.value);
    } else {
      // The value has to be in place before the menu opens below, since the opening is what fades
      // an icon in. A value of 7 matches neither state and leaves both icons hidden, whereas the
      // toggles further down treat such a value as off.
      s.saved().set(keys::kVibrateOn, c.value);
    }
    // Both icons start transparent, so an alpha of 1 afterwards can only come from this opening.
    m.Item2_1->set_alpha(0);
    m.Item2_2->set_alpha(0);
    m.MenuOpen();
    s.run(m.DisTime + 0.05);
    EXPECT_FLOAT_EQ(alpha(m.Item2_1), c.on_icon ? 1.0f : 0.0f) << c.name;
    EXPECT_FLOAT_EQ(alpha(m.Item2_2), c.off_icon ? 1.0f : 0.0f) << c.name;
  }
}

// A toggle made on a running screen, with a control for each state.
template <class Toggle>
Toggle& make_toggle(engine::World& w, engine::GameObject*& on, engine::GameObject*& off) {
  // The controls are handed back through the two references, and the toggle is returned without
  // them. The caller must assign them to it before the world next runs.
  engine::GameObject& o = w.create("Toggle");
  on = &w.create("On", &o);
  off = &w.create("Off", &o);
  return o.add<Toggle>();
}

TEST(Toggles, TheStoredSettingIsAppliedAndRewrittenAsZeroOrOne) {
  const struct {
    const char* name;
    std::optional<int> stored;
    bool plain;
    bool on;
  } cases[] = {
      {"absent", std::nullopt, false, true},
      {"on", 0, false, true},
      {"off", 1, false, false},
      {"any other value is off", 5, false, false},
      {"tampered reads as on", 1, true, true},
  };
  for (const auto& c : cases) {
    StageWorld s(corridor());
    for (const keys::Protected<int>& key : {keys::kSoundOn, keys::kVibrateOn}) {
      // Clearing the key first makes the absent case truly absent, whatever the stage has already
      // stored under it.
      s.saved().remove(key);
      if (c.stored && c.plain) s.host().prefs().set_int(key.name, *c.stored);
      if (c.stored && !c.plain) s.saved().set(key, *c.stored);
    }
    engine::GameObject *sound_on, *sound_off, *vibrate_on, *vibrate_off;
    auto& sound = make_toggle<numbox::SoundOnOff>(s.world(), sound_on, sound_off);
    sound.OnControl = sound_on, sound.OffControl = sound_off;
    auto& vibrate = make_toggle<numbox::VibrateOnOff>(s.world(), vibrate_on, vibrate_off);
    vibrate.OnControl = vibrate_on, vibrate.OffControl = vibrate_off;

    s.run(0.05);  // sound at once, vibration not yet
    EXPECT_EQ(sound.sounds(), c.on) << c.name;
    EXPECT_EQ(s.host().device().audio_paused(), !c.on) << c.name;
    EXPECT_EQ(sound_on->active_self(), c.on) << c.name;
    EXPECT_EQ(sound_off->active_self(), !c.on) << c.name;
    // The setting is normalised when it is applied: a stored 5 counts as off and is written back
    // as 1. The fallback of -1 matches neither result, so a key that was never written fails here.
    EXPECT_EQ(s.saved().get(keys::kSoundOn, -1), c.on ? 0 : 1) << c.name;
    s.run(0.1);
    EXPECT_EQ(vibrate.vibrates(), c.on) << c.name;
    EXPECT_EQ(vibrate_on->active_self(), c.on) << c.name;
    EXPECT_EQ(vibrate_off->active_self(), !c.on) << c.name;
    EXPECT_EQ(s.saved().get(keys::kVibrateOn, -1), c.on ? 0 : 1) << c.name;
  }
}

TEST(Toggles, SoundFlipsOnEveryTapAndTwoTapsComeBack) {
  StageWorld s(corridor());
  // This is the toggle the stage itself carries, not one built by the helper above.
  numbox::SoundOnOff& sound = *s.world().find_first<numbox::SoundOnOff>();
  ASSERT_TRUE(sound.sounds());
  sound.SoundOnOffReSet();
  EXPECT_TRUE(s.host().device().audio_paused());
  EXPECT_EQ(s.saved().get(keys::kSoundOn), 1);
  sound.SoundOnOffReSet();
  EXPECT_FALSE(s.host().device().audio_paused());
  EXPECT_EQ(s.saved().get(keys::kSoundOn, -1), 0);
}

// Each face of a setting reads on its disc, on the title as in the side menu: the icons are
// white pictures, so an untinted one vanishes into its white disc.
TEST(Toggles, EveryFaceStandsOutFromItsDisc) {
  const auto expect_legible = [](engine::World& w, const char* where) {
    for (const char* name : {"SoundOnBtn", "SoundOffBtn", "VibrateOnBtn", "VibrateOffBtn"}) {
      // The lookup has to reach inactive objects too, because a setting shows one face at a time
      // and hides the other.
      const engine::GameObject* face = w.find_any(name);
      ASSERT_NE(face, nullptr) << where << " " << name;
      ASSERT_NE(face->parent(), nullptr) << where << " " << name;
      const auto* icon = face->get<engine::Sprite>();
      const auto* disc = face->parent()->get<engine::Sprite>();
      ASSERT_TRUE(icon != nullptr && disc != nullptr) << where << " " << name;
      EXPECT_GE(testing_support::contrast(icon->color(), disc->color()), 3.0f)
          << where << " " << name;
    }
  };
  StageWorld s(corridor());
  expect_legible(s.world(), "side menu");
  testing_support::TestWorldOptions o;
  o.first_scene = "OpennigScene";
  testing_support::TestWorld title(o);
  // The wait is capped at 600 frames, which is 10 seconds at 60 frames a second. If the title
  // never appears, the loop still ends and the null check on the first face reports it.
  for (int i = 0; i < 600 && title.world().find_any("SoundOnBtn") == nullptr; ++i) {
    title.run(1.0 / title.fps);
  }
  expect_legible(title.world(), "title");
}

}  // namespace

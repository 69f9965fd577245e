// The shop screen: each skin locked, for sale or owned by the stage and the saved state; a tap
// chooses, the buy button pays with gems; the play button goes on to the stage, the home button
// and the back key back to the title.
#include <gtest/gtest.h>

#include "app/state_report.h"
#include "engine/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "json/json_text.h"
#include "platform/prefs.h"
#include "save/gem_set_controller.h"
#include "tests/shop/shop_world.h"

namespace {

using numbox::keys::kGemNumSave;
using numbox::keys::kHaveItem;
using numbox::keys::kSelectTileID;
using shop_tests::ShopWorld;

// The report's list of shop entries, as written.
std::string shop_listed(testing_support::TestWorld& w) {
  // Opens the shop at a chosen stage and balance and checks its entries, the saved state and the
  // report after taps, drags and key presses. ShopWorld takes the stage, the gems and, where
  // needed, a function that edits the save before the entries are listed. Listing decides from
  // stage and save whether an entry is locked, for sale or owned; a tap makes it the controller's
  // current entry, and BuyBtn then acts on that one. Each test asserts ready before it touches an
  // entry.
  const numbox::json::Document report = numbox::state_report(w.world());
  const numbox::json::Value* shop = numbox::json::member(report, "shop");
  // The fallback differs from "[]", so a check for an empty list can't pass on a report that lacks
  // the field.
  return shop != nullptr ? numbox::json::write_json(*shop) : "no shop field";
}

bool listed(const std::vector<std::string>& controls, const std::string& name) {
  return std::find(controls.begin(), controls.end(), name) != controls.end();
}

TEST(ShopScreen, ASkinOpensOnceTheStageIsPastItsLevel) {
  // Skin 1 opens at level 5 in the shipped catalogue.
  ASSERT_EQ(ShopWorld(1, 0).item(1).OpenLv, 5);
  struct Case {
    int stage;
    bool locked;
  } cases[] = {{5, true}, {6, false}};
  for (const Case& c : cases) {
    ShopWorld s(c.stage, 0);
    ASSERT_TRUE(s.ready);
    numbox::ShopItemScript& wood = s.item(1);
    EXPECT_EQ(wood.locked(), c.locked) << c.stage;
    // The stage that opens it, in the game's own word.
    EXPECT_EQ(wood.m_lblOpenLv->text(), c.locked ? "Clear stage 5" : "") << c.stage;
    EXPECT_EQ(wood.m_lblName->text(), "Wood") << "named, locked or not";
    EXPECT_EQ(wood.m_lblCost->object().active_self(), !c.locked) << c.stage;
    const engine::Color icon =
        c.locked ? numbox::ShopItemScript::kLockedTint : engine::Color{1, 1, 1, 1};
    EXPECT_EQ(wood.m_sprIcon->color(), icon);
    EXPECT_EQ(wood.m_sprIcon->picture(), "shop_wood");
    // Listing an open skin without a record writes it as not owned; a locked one writes none.
    EXPECT_EQ(s.w.saved().has(kHaveItem(1)), !c.locked) << c.stage;
    const auto controls = numbox::visible_controls(s.w.world());
    EXPECT_EQ(listed(controls, "ShopItem1"), !c.locked) << c.stage;
  }
}

TEST(ShopScreen, ALockedSkinTakesNoTap) {
  ShopWorld s(3, 99);
  ASSERT_TRUE(s.ready);
  ASSERT_TRUE(s.item(2).locked());
  // The entry is there, but its greyed-out cover lies over it and would take the tap.
  std::string why;
  EXPECT_FALSE(s.w.tap("ShopItem2", &why));
  EXPECT_EQ(why, "the control \"ShopItem2\" is covered by \"DeemBtn\"");
  s.w.play_finger();
  EXPECT_FALSE(s.item(2).frame_shown());
  EXPECT_EQ(s.controller()->m_cCurScript.get(), nullptr);
  EXPECT_EQ(s.log_count("2선택되었습니다."), 0);
}

TEST(ShopScreen, AFreshInstallUsesSkinZeroButOwnsNothing) {
  ShopWorld s(1, 1);
  ASSERT_TRUE(s.ready);
  numbox::ShopItemScript& plain = s.item(0);
  EXPECT_FALSE(plain.locked());
  EXPECT_FALSE(plain.owned());
  EXPECT_EQ(plain.m_lblCost->text(), "Free") << "its price of 0";
  EXPECT_FALSE(plain.m_lblCost->object().find_child("GemIcon")->active_self());
  EXPECT_TRUE(plain.m_sprInUse->active_self()) << "the boards are drawn in it";
  EXPECT_FALSE(plain.frame_shown());
  EXPECT_TRUE(s.item(1).locked());

  ASSERT_TRUE(s.tap_item(0));
  EXPECT_TRUE(plain.frame_shown());
  EXPECT_TRUE(plain.BuyBtn->active_self());
  EXPECT_EQ(plain.lbl_BuyBtn->text(), "Buy");
  EXPECT_EQ(s.log_count("0선택되었습니다."), 1);
  EXPECT_EQ(s.log_count("0레벨에 오픈가격은0입니다."), 1);
  EXPECT_EQ(s.stored(kSelectTileID), 0);
  EXPECT_EQ(s.stored(kHaveItem(0)), 0) << "not bought by a tap";

  ASSERT_TRUE(s.tap("BuyBtn"));
  EXPECT_TRUE(plain.owned());
  EXPECT_EQ(s.stored(kGemNumSave), 1) << "skin 0 costs nothing";
  EXPECT_TRUE(plain.m_sprInUse->active_self());
  EXPECT_FALSE(plain.m_lblState->object().active_self()) << "in use says no more";
}

// Each entry read at a glance, in both languages: its name, "In use" on the skin the boards are
// drawn in, "Owned" on the others owned, a price on the rest; a change of skin moves the marks.
TEST(ShopScreen, EachSkinIsNamedAndTheOneInUseAndTheOwnedAreMarked) {
  const struct {
    const char* language;
    const char* wood;
    const char* owned;
    const char* opens;
  } cases[] = {{"en", "Wood", "Owned", "Clear stage 30"},
               {"ko", "나무", "보유", "스테이지 30 클리어"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    testing_support::TestWorldOptions o;
    o.language = c.language;
    ShopWorld s(
        21, 30,
        [](testing_support::TestWorld& w) {
          w.saved().set(kHaveItem(1), 1);
          w.saved().set(kHaveItem(2), 1);
          w.saved().set(kSelectTileID, 2);
        },
        o);
    ASSERT_TRUE(s.ready);
    EXPECT_EQ(s.item(1).m_lblName->text(), c.wood);
    for (int id = 0; id < s.controller()->TotalItemNum; ++id) {
      EXPECT_FALSE(s.item(id).m_lblName->text().empty()) << id;
    }
    const auto marks = [&](int id) {
      numbox::ShopItemScript& e = s.item(id);
      return std::string(e.m_sprInUse->active_self() ? "in use" : "") +
             (e.m_lblState->object().active_self() ? e.m_lblState->text() : "") +
             (e.m_lblCost->object().active_self() ? "$" + e.m_lblCost->text() : "");
    };
    EXPECT_EQ(marks(2), "in use");
    EXPECT_EQ(marks(1), c.owned);
    EXPECT_EQ(marks(3), "$20");
    EXPECT_EQ(s.item(4).m_lblOpenLv->text(), c.opens);
    // The wood skin chosen: the marks change places.
    ASSERT_TRUE(s.tap_item(1));
    EXPECT_EQ(marks(1), "in use");
    EXPECT_EQ(marks(2), c.owned);
    // A purchase puts the bought skin in use.
    ASSERT_TRUE(s.tap_item(3));
    ASSERT_TRUE(s.tap("BuyBtn"));
    EXPECT_EQ(marks(3), "in use");
    EXPECT_EQ(marks(1), c.owned);
  }
}

TEST(ShopScreen, BuyingPaysWhenTheBalanceCoversThePrice) {
  // Skin 2 opens at level 12 and costs 12.
  struct Case {
    int gems;
    bool bought;
  } cases[] = {{12, true}, {30, true}, {11, false}, {0, false}};
  // 12 is exactly the price and is enough, while 11 is one short. 30 and 0 lie well to either
  // side.
  for (const Case& c : cases) {
    ShopWorld s(21, c.gems);
    ASSERT_TRUE(s.ready);
    numbox::ShopItemScript& stone = s.item(2);
    ASSERT_EQ(stone.Cost, 12);
    ASSERT_TRUE(s.tap_item(2));
    ASSERT_TRUE(s.tap("BuyBtn"));
    // Long enough for the shake of a refused purchase to finish, so the button's position can be
    // checked at the end.
    s.w.run(0.5);
    EXPECT_EQ(s.stored(kGemNumSave), c.bought ? c.gems - 12 : c.gems) << c.gems;
    EXPECT_EQ(s.stored(kHaveItem(2)), c.bought ? 1 : 0) << c.gems;
    // A purchase also puts the skin in use. A refused one leaves the stored selection at 0.
    EXPECT_EQ(s.stored(kSelectTileID), c.bought ? 2 : 0) << c.gems;
    EXPECT_EQ(stone.owned(), c.bought) << c.gems;
    // The frame marks the chosen entry, so it stays after a refusal too.
    EXPECT_TRUE(stone.frame_shown()) << c.gems;
    EXPECT_EQ(stone.BuyBtn->active_self(), !c.bought) << c.gems;
    EXPECT_EQ(stone.m_lblCost->object().active_self(), !c.bought) << c.gems;
    const numbox::GemSetController* wallet = numbox::GemSetController::instance(s.w.world());
    ASSERT_NE(wallet, nullptr);
    // The wallet's label must follow the saved balance at once, without the shop being opened
    // again.
    EXPECT_EQ(wallet->GemNumlbl->text(), std::to_string(s.stored(kGemNumSave)));
    EXPECT_EQ(stone.BuyBtn->local_position().x, 0) << "a shake ends where it began";
  }
}

TEST(ShopScreen, TheWalletPulsesOnAPurchase) {
  ShopWorld s(21, 30);
  ASSERT_TRUE(s.ready);
  ASSERT_TRUE(s.tap_item(2));
  engine::GameObject& wallet = numbox::GemSetController::instance(s.w.world())->object();
  s.w.tap("BuyBtn");
  // Stops in the middle of the animation: after 0.12 s the scale must be clearly above 1, and half
  // a second later it must be back at exactly its old size.
  s.w.run(0.12);  // press, release, then into the pulse
  EXPECT_GT(wallet.local_scale().x, 1.01f);
  s.w.run(0.5);
  EXPECT_FLOAT_EQ(wallet.local_scale().x, 1.0f);
}

TEST(ShopScreen, TappingTheCurrentEntryAgainOnlyLogsThePriceAgain) {
  ShopWorld s(21, 30);
  ASSERT_TRUE(s.ready);
  ASSERT_TRUE(s.tap_item(2));
  ASSERT_TRUE(s.tap_item(2));
  // A second tap on the current entry doesn't choose it again, so this line appears once while the
  // price line below appears twice.
  EXPECT_EQ(s.log_count("2선택되었습니다."), 1);
  EXPECT_EQ(s.log_count("12레벨에 오픈가격은12입니다."), 2);
  EXPECT_TRUE(s.item(2).frame_shown());
}

TEST(ShopScreen, AnOwnedSelectionShowsItsFrameUntilAnotherEntryIsTapped) {
  // Runs before the shop lists its entries, so skin 1 is found owned and in use from the start.
  ShopWorld s(21, 30, [](testing_support::TestWorld& w) {
    w.saved().set(kHaveItem(1), 1);
    w.saved().set(kSelectTileID, 1);
  });
  ASSERT_TRUE(s.ready);
  EXPECT_TRUE(s.item(1).owned());
  EXPECT_TRUE(s.item(1).frame_shown());
  EXPECT_FALSE(s.item(1).m_lblCost->object().active_self());

  // Skin 3 opens at level 20, so stage 21 can choose it. The frame moves to it, but the skin in
  // use changes only with an owned entry or a purchase.
  ASSERT_TRUE(s.tap_item(3));  // for sale, not bought
  EXPECT_FALSE(s.item(1).frame_shown());
  EXPECT_TRUE(s.item(3).frame_shown());
  EXPECT_EQ(s.stored(kSelectTileID), 1) << "the stored selection stays";

  ASSERT_TRUE(s.tap_item(1));  // owned: in use at once, no buy button
  EXPECT_EQ(s.stored(kSelectTileID), 1);
  EXPECT_FALSE(s.item(1).BuyBtn->active_self());
  EXPECT_FALSE(s.item(3).frame_shown());
}

TEST(ShopScreen, ATamperedOwnershipRecordReadsAsNotOwnedAndIsWrittenZero) {
  // The plain name behind the typed key, needed to write past the protected store.
  const std::string key = kHaveItem(2).name;
  // Written around the protected store, as an edit of the saved file would: no check record.
  ShopWorld s(21, 30, [&](testing_support::TestWorld& w) { w.prefs().set_int(key, 1); });
  ASSERT_TRUE(s.ready);
  EXPECT_FALSE(s.item(2).owned());
  EXPECT_TRUE(s.item(2).m_lblCost->object().active_self());
  // The fallback of -1 tells a missing record from a stored 0.
  EXPECT_EQ(s.w.prefs().get_int(key, -1), 0) << "rewritten as not owned";
  // The rewritten 0 goes through the protected store and so gets the check record that the edited
  // value lacked.
  EXPECT_TRUE(s.w.prefs().has_key(key + "_encryption_check"));
}

TEST(ShopScreen, ClearAllListsEveryEntryAnew) {
  ShopWorld s(21, 30);
  ASSERT_TRUE(s.ready);
  ASSERT_TRUE(s.tap_item(2));
  numbox::ShopController& c = *s.controller();
  c.ClearAll();
  // Gives the old entries time to go and the new ones time to be set up before they are counted.
  s.w.run(0.1);
  // The list must be refilled, not added to: leftovers would make it longer than TotalItemNum.
  ASSERT_EQ(static_cast<int>(c.m_lItems.size()), c.TotalItemNum);
  EXPECT_EQ(c.m_cCurScript.get(), nullptr);
  EXPECT_FALSE(s.item(2).frame_shown());
  int entries = 0;
  // An object being removed may still be among the children, so it is left out of the count: the
  // negated flag adds 1 for a living entry and 0 for a leaving one.
  for (engine::GameObject* child : c.m_grid->object().children())
    entries += !child->removal_pending();
  EXPECT_EQ(entries, c.TotalItemNum) << "the old entries are gone";
  // The new entries must take taps as the first ones did.
  EXPECT_TRUE(s.tap_item(2));
  EXPECT_TRUE(s.item(2).frame_shown());
}

TEST(ShopScreen, TheListScrollsByDragAndWheelAndADragChoosesNothing) {
  ShopWorld s(200, 0);
  ASSERT_TRUE(s.ready);
  engine::ScrollView& view = *s.controller()->m_scrollView;
  EXPECT_EQ(view.offset(), 0);
  const engine::Vec2 screen = s.w.world().screen_size();
  // A drag upwards that starts on the first entry: the list moves, the entry is not chosen.
  const engine::Vec2 from{screen.x * 0.3f, screen.y * 0.62f};
  s.w.finger().begin(from);
  // Six moves of 60 make 360 in all. The check below asks only for more than 300, which leaves
  // room for travel lost before the drag takes hold.
  for (int i = 1; i <= 6; ++i)
    s.w.finger().move_to({from.x, from.y + 60.0f * static_cast<float>(i)});
  s.w.finger().end();
  // The finger calls above only line up the gesture; this plays it through the frames.
  s.w.play_finger();
  EXPECT_GT(view.offset(), 300);
  EXPECT_EQ(s.controller()->m_cCurScript.get(), nullptr);

  // The wheel over the list, towards the player, shows what lies below; away, what lies above.
  const float dragged = view.offset();
  s.w.finger().wheel(-2, {screen.x * 0.5f, screen.y * 0.5f});
  s.w.run(1.0 / 60);
  // Two notches move the list by 240, so 120 each, unless it reaches its end first: the largest
  // offset is the content height less the height of the view.
  EXPECT_FLOAT_EQ(view.offset(), std::min(dragged + 240, view.content_height - view.size().y));
  // Far more notches than the list is long, so the offset has to stop at 0 and not go below it.
  s.w.finger().wheel(50, {screen.x * 0.5f, screen.y * 0.5f});
  s.w.run(1.0 / 60);
  EXPECT_EQ(view.offset(), 0) << "kept inside the list";
  s.w.finger().wheel(-3, {screen.x * 0.5f, screen.y * 0.02f});  // over the title, not the list
  s.w.run(1.0 / 60);
  // The list stands at 0 and this turn points downwards, so it would have moved if the wheel had
  // reached it.
  EXPECT_EQ(view.offset(), 0);

  // An entry scrolled out of the view is not there to press.
  view.scroll_to(view.content_height);
  const auto controls = numbox::visible_controls(s.w.world());
  EXPECT_FALSE(listed(controls, "ShopItem0"));
  EXPECT_TRUE(listed(controls, "ShopItem" + std::to_string(s.controller()->TotalItemNum - 1)));
}

TEST(ShopScreen, ThePlayButtonGoesOnToTheStageHomeAndTheBackKeyBackToTheTitle) {
  const struct {
    const char* name;
    const char* scene;  // where the way out leads first
  } cases[] = {{"GoPlayBtn", "ProtoType"}, {"HomeBtn", "Start"}, {"back", "Start"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShopWorld s(21, 30);
    ASSERT_TRUE(s.ready);
    if (std::string(c.name) == "back") {
      s.w.world().input().back_pressed = true;
      s.w.world().frame(1.0f / 60);
      s.w.world().input().back_pressed = false;
    } else {
      EXPECT_TRUE(listed(numbox::visible_controls(s.w.world()), c.name));
      ASSERT_TRUE(s.tap(c.name));
    }
    EXPECT_EQ(s.w.world().scene_name(), c.scene);
    if (std::string(c.scene) == "ProtoType") {
      EXPECT_TRUE(around::stage_ready(s.w));
      EXPECT_EQ(around::gm(s.w)->currentStage, 21);
    } else {
      EXPECT_TRUE(
          around::run_until(s.w, [&] { return s.w.world().scene_name() == "OpennigScene"; }));
    }
    EXPECT_EQ(shop_listed(s.w), "[]");
  }
}

TEST(ShopScreen, TheReportListsEveryEntry) {
  ShopWorld s(21, 30, [](testing_support::TestWorld& w) { w.saved().set(kHaveItem(1), 1); });
  ASSERT_TRUE(s.ready);
  ASSERT_TRUE(s.tap_item(2));
  // Parsed back from text so that each entry can be written out and compared on its own.
  const numbox::json::JsonText shop = numbox::json::parse_json_text(shop_listed(s.w));
  ASSERT_TRUE(shop.document.IsArray());
  ASSERT_EQ(static_cast<int>(shop.document.Size()), s.controller()->TotalItemNum);
  const auto entry = [&](rapidjson::SizeType i) {
    return numbox::json::write_json(shop.document[i]);
  };
  // The comparison is on exact text, so the order of the fields counts as well as their values.
  EXPECT_EQ(entry(0), R"({"id":0,"openLevel":0,"price":0,"selected":false,"state":"sale"})");
  EXPECT_EQ(entry(1), R"({"id":1,"openLevel":5,"price":5,"selected":false,"state":"owned"})");
  EXPECT_EQ(entry(2), R"({"id":2,"openLevel":12,"price":12,"selected":true,"state":"sale"})");
  EXPECT_EQ(entry(3), R"({"id":3,"openLevel":20,"price":20,"selected":false,"state":"sale"})")
      << "open at 20";
  // Stage 21 is past level 20 but not past 30, so skin 3 is the last one for sale here and skin 4
  // is locked.
  EXPECT_EQ(entry(4), R"({"id":4,"openLevel":30,"price":30,"selected":false,"state":"locked"})");
}

}  // namespace

namespace {

// A landscape window lays the skins out across its width: every one in view at once at
// 1920 x 1080 (its third row was cut off in two columns); a phone keeps two columns and scrolls.
TEST(ShopScreen, AWideWindowShowsEverySkinAcrossItsWidth) {
  const struct {
    engine::Vec2 size;
    int columns;
    bool all_in_view;
  } cases[] = {{{1920, 1080}, 6, true}, {{390, 844}, 2, false}, {{360, 640}, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.size.x)));
    ShopWorld s(21, 30);
    ASSERT_TRUE(s.ready);
    s.w.world().set_screen_size(c.size);
    s.w.run(0.1);
    EXPECT_EQ(s.controller()->m_grid->columns, c.columns);
    const auto controls = numbox::visible_controls(s.w.world());
    engine::Vec2 vmin, vmax;
    s.controller()->m_scrollView->world_rect(vmin, vmax);
    int shown = 0;  // entries wholly inside the list's view
    for (int id = 0; id < s.controller()->TotalItemNum; ++id) {
      engine::Vec2 min, max;
      s.item(id).object().get<engine::Widget>()->world_rect(min, max);
      shown += min.x >= vmin.x && max.x <= vmax.x && min.y >= vmin.y && max.y <= vmax.y;
    }
    EXPECT_EQ(shown == s.controller()->TotalItemNum, c.all_in_view) << shown;
    EXPECT_TRUE(listed(controls, "GoPlayBtn") && listed(controls, "HomeBtn"));
  }
}

}  // namespace

// The Festival and Monthly list rows on the booted game with the packed templates: the mission
// row's looks by state, icons and descriptions, the completion while built, the claim and its
// reset, the shop rows' price gate, card-back fade, stock and unlock, the flying currency, and a
// pooled copy that keeps no listener of the row it served before.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VPools.h"
#include "framework/resources/VSpriteAtlasPool.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MUIModule.h"
#include "game/base/records/EventMissions.h"
#include "game/events/MMonthlyModule.h"
#include "game/events/panels/MFestivalItem.h"
#include "game/events/panels/MMonthlyItem.h"
#include "game/events/tables/FestivalSheetData.h"
#include "game/events/tables/MonthlySheetData.h"
#include "tests/game/shell/GameFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

using engine::Json;

// Every test builds its rows from one-row tables under a common parent. The pool holds a single
// ready copy of each template, so tests that build several rows destroy one before the next if
// they rely on reuse.
class EventRowsTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame(5);
        // One copy each: a row built after another was destroyed takes the same copy.
        int32_t ready = 0;
        for (const char* name : {MFestivalItem::kTemplateName, MMonthlyItem::kTemplateName,
                                 MFestivalEggItem::kTemplateName, MMonthlyEnergyItem::kTemplateName}) {
            V::Pool<VComponentPool>()->PreInstances(Path(name), 1,
                                                    [&ready](const std::string&, const VArgs&) { ++ready; });
        }
        // The event sheet, as the panels load it.
        V::Pool<VSpriteAtlasPool>()->GetAsset(
            MUIModule::GetUIAssetShortPath(MEventItem::kAtlas, EUIAsset::Atlas),
            [&ready](const auto&...) { ++ready; });
        // Four templates and the atlas make five callbacks. They count into a local variable by
        // reference, so the wait has to happen here, while that variable still exists.
        ASSERT_TRUE(RunUntil([&ready] { return ready == 5; }, 240)) << "the row templates did not load";
        parent = engine::SceneObject::CreateUI("rows");
    }

    static std::string Path(const char* name) {
        return MUIModule::GetUIAssetShortPath(name, EUIAsset::Component);
    }
    static MArchiveModule& a() { return *V::ArchiveModule<MArchiveModule>(); }
    // ModifyItemNum takes a difference, so the amount already held is subtracted: going from 10 to
    // 15 passes 5, and going from 15 to 10 passes -5.
    static void SetItem(int32_t item, int32_t num) {
        a().ModifyItemNum(item, num - a().GetItemNum(item), false);
    }

    // Files the rows in place of the shipped table of that class.
    template <class Sheet>
    static void Replace(const char* className, const char* name, const Json& rows) {
        // The table in place is unloaded before the new one is filed, so that the lookup by class
        // finds the test's rows. A failed load ends only this helper, not the test that called it.
        const auto pool = V::Pool<VSheetDataPool>();
        if (const auto shipped = V::SheetData<Sheet>()) pool->UnLoadAsset(shipped);
        ASSERT_NE(pool->LoadFromJson({{"type", className}, {"name", name}, {"rows", rows}}), nullptr);
    }
    // The reward is always 4 of item 10010, which the claim test relies on when it expects 10 to
    // become 14.
    static Json Mission(int32_t key, int32_t type, std::vector<int32_t> param, int32_t desc = 109123) {
        return {{"key", key},           {"type", type},    {"param", param},
                {"reward", {10010, 4}}, {"title", 109101}, {"desc", desc}};
    }

    enum class State { Doing, Completed, Finished };
    // The record is brought to its state through the real transitions, in order, since Complete is
    // ignored before Start. A finished record has therefore passed through all of them.
    static std::shared_ptr<MFestivalMissionDynamicData> Record(int32_t key, State state) {
        auto record = std::make_shared<MFestivalMissionDynamicData>(key);
        record->Start();
        if (state != State::Doing) record->Complete();
        if (state == State::Finished) record->Finish();
        return record;
    }
    // The table is replaced first and the row data is then fetched from it by key. The false
    // passed to the constructor selects the mission look; the shop helpers pass true and no
    // record.
    std::shared_ptr<MFestivalItem> MissionRow(const Json& row,
                                              std::shared_ptr<MFestivalMissionDynamicData> record) {
        Replace<Festival_missionSheetData>("Lurix.Festival_missionSheetData", "Festival_mission",
                                           Json::array({row}));
        const auto data = V::SheetData<Festival_missionSheetData>()->GetRowData(row["key"].get<int32_t>());
        // The row shares the record with the caller, so a test that keeps its own pointer can see
        // what building or clicking the row did to it.
        return std::make_shared<MFestivalItem>(parent, data, false, std::move(record));
    }
    std::shared_ptr<MFestivalItem> FestivalShopRow(const Json& row) {
        Replace<Festival_shopSheetData>("Lurix.Festival_shopSheetData", "Festival_shop", Json::array({row}));
        const auto data = V::SheetData<Festival_shopSheetData>()->GetRowData(row["key"].get<int32_t>());
        return std::make_shared<MFestivalItem>(parent, data, true, nullptr);
    }
    std::shared_ptr<MMonthlyItem> MonthlyShopRow(const Json& row) {
        Replace<Monthly_shopSheetData>("Lurix.Monthly_shopSheetData", "Monthly_shop", Json::array({row}));
        const auto data = V::SheetData<Monthly_shopSheetData>()->GetRowData(row["key"].get<int32_t>());
        return std::make_shared<MMonthlyItem>(parent, data, true, nullptr);
    }

    // A missing image or sprite becomes readable text, so a failed comparison prints it instead of
    // dereferencing null.
    static std::string SpriteOf(const engine::Handle<engine::Image>& image) {
        return image && image->sprite() ? image->sprite()->name : std::string("(none)");
    }
    // A null widget counts as hidden, so an EXPECT_FALSE on this also passes when the widget is
    // missing.
    static bool Shown(const engine::Component* widget) {
        return widget != nullptr && widget->sceneObject()->activeSelf();
    }
    // This runs the listeners directly and does not ask whether the button is interactable. Tests
    // of a price gate or a finished mission check interactable() separately.
    static void Click(const engine::Handle<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->onClick.Invoke();
    }

    engine::SceneObject* parent = nullptr;
};

TEST_F(EventRowsTest, AMissionRowLooksByItsStateAndShowsItsKindsIcon) {
    // The counter stays at 2 for all three states. Against the target of 5 that gives 0.4 while
    // Doing, and the full bar of the other two shows that they follow the record and not the
    // counter.
    a()._festivalPassLevelNum = 2;
    struct Case {
        State state;
        const char* button;
        bool interactable;
        const char* label;
        const char* tick;
        float fill;
    };
    for (const Case& c : {Case{State::Doing, "btn_green_list", true, "Go", "img_tick_bg", 0.4f},
                          Case{State::Completed, "btn_orange_complete", true, "Claim", "img_tick", 1},
                          Case{State::Finished, "btn_green_list", false, "", "img_tick", 1}}) {
        const auto row = MissionRow(Mission(1, 3, {5}), Record(1, c.state));
        FestivalItemView* v = row->view();
        ASSERT_NE(v, nullptr);
        const std::string at = c.label;
        EXPECT_TRUE(Shown(v->task_layout_rect.get())) << at;
        EXPECT_FALSE(Shown(v->shop_layout_rect.get())) << at;
        EXPECT_EQ(SpriteOf(v->state_image), c.button) << at;
        EXPECT_EQ(v->state_button->interactable(), c.interactable) << at;
        // The empty label of the Finished case only serves the failure messages; the text on the
        // button is not checked in that state.
        if (c.state != State::Finished) {
            EXPECT_EQ(v->state_label->text(), c.label);
        }
        // A finished row adds no listener at all, so even a press that got past the disabled
        // button would claim nothing.
        EXPECT_EQ(v->state_button->onClick.count(), c.state == State::Finished ? 0u : 1u) << at;
        EXPECT_EQ(SpriteOf(v->tick_image), c.tick) << at;
        EXPECT_FLOAT_EQ(v->progress_image->fillAmount(), c.fill) << at;
        EXPECT_EQ(SpriteOf(v->icon_image), "task_3") << at;
        EXPECT_EQ(v->reward_num_label->text(), "\u00d74") << at;
        // Destroying the row returns its copy, so the next state is drawn on the same widgets and
        // must overwrite whatever this one set.
        row->DoDestroy();
    }
    // Kind 8 adds the item code to its icon name, since one kind covers several boosters; kind 3
    // above uses the kind number alone.
    const auto booster = MissionRow(Mission(2, 8, {10004, 3}), Record(2, State::Doing));
    EXPECT_EQ(SpriteOf(booster->view()->icon_image), "task_8_10004");
}

// Placeholder 0 takes the target and placeholder 1 the name, which is the reverse of param for
// kinds 5, 8 and 13: {1, 5} reads as 5 grass cards. Kind 1 lists its ranks with a comma after
// each, and writes 11 as J and 13 as K.
TEST_F(EventRowsTest, DescriptionsFillTheirKindsPlaceholdersByPosition) {
    struct Case {
        int32_t type;
        std::vector<int32_t> param;
        int32_t desc;
        const char* text;
    };
    for (const Case& c :
         {Case{1, {1, 11, 13}, 109121, "Play 1,J,K, in one run"},
          Case{5, {1, 5}, 109125, "Collect 5 grass cards"}, Case{5, {4, 2}, 109125, "Collect 2 water cards"},
          Case{8, {10004, 2}, 109128, "Use 2 +5 cards"},
          Case{13, {10005, 1}, 109133, "Buy 1 undos in levels"}, Case{3, {7}, 109123, "Pass 7 levels"},
          // Table text is data: a placeholder without its argument stays as written.
          Case{3, {7}, 109125, "Collect 7 {1}"}}) {
        const auto row = MissionRow(Mission(1, c.type, c.param, c.desc), Record(1, State::Doing));
        EXPECT_EQ(row->view()->desc_label->text(), c.text);
        EXPECT_EQ(row->view()->title_label->text(), "Mission");
        row->DoDestroy();
    }
    // A card code without a name text leaves the copy's description as the last row left it.
    auto row = MissionRow(Mission(1, 5, {3, 4}, 109125), Record(1, State::Doing));
    row->DoDestroy();
    // Both targets are 4, so the words "key cards" are what show that the text is left over from
    // code 3. The check depends on the first row being destroyed, so that this one takes its copy.
    row = MissionRow(Mission(2, 5, {2, 4}, 109125), Record(2, State::Doing));
    EXPECT_EQ(row->view()->desc_label->text(), "Collect 4 key cards");
    EXPECT_EQ(MEventItem::ChangePokerValue(12), "Q");
    EXPECT_EQ(MEventItem::ChangePokerValue(10), "10");
}

TEST_F(EventRowsTest, ALoginDaysRowCompletesWhileBuiltAndOffersTheClaim) {
    // The counter has to be set before the row is built, because the completion test runs during
    // construction. 3 days against a target of 3 is just enough.
    a().setFestivalLoginDays(3);
    const auto record = Record(1, State::Doing);
    const auto row = MissionRow(Mission(1, 2, {3}, 109122), record);
    EXPECT_TRUE(record->isCompleted());
    EXPECT_EQ(row->view()->state_label->text(), "Claim");
    EXPECT_EQ(SpriteOf(row->view()->state_image), "btn_orange_complete");
}

TEST_F(EventRowsTest, AClaimGrantsFinishesAndRestartsTheCounterAndTheEggLandsOnce) {
    // 7 is past the target of 5, so the row is completed as soon as it is built, and the claim
    // must leave 0 and not the surplus of 2.
    a()._festivalPassLevelNum = 7;
    SetItem(10010, 10);
    const auto record = Record(1, State::Doing);
    const auto row = MissionRow(Mission(1, 3, {5}), record);
    ASSERT_TRUE(record->isCompleted());
    Click(row->view()->state_button);
    EXPECT_EQ(a().GetItemNum(10010), 14);
    EXPECT_TRUE(record->isFinished());
    EXPECT_EQ(a()._festivalPassLevelNum, 0);
    // The click redraws the same row: its button is disabled without the row being built again.
    EXPECT_FALSE(row->view()->state_button->interactable());

    const auto pool = V::Pool<VComponentPool>();
    const std::string egg = Path(MFestivalEggItem::kTemplateName);
    // The idle count is read before an egg is taken, so the later checks can tell a copy that is
    // out (one fewer) from one that was returned exactly once (equal again).
    const int32_t idle = pool->idleCount(egg);
    auto flying =
        std::make_shared<MFestivalEggItem>(parent, engine::Vector2(0, 0), engine::Vector2(300, 400), 0.5f);
    // The transform belongs to the pooled copy, not to the logic object, so it can still be read
    // after the last reference to the egg is dropped.
    auto* rect = flying->recttransform();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(pool->idleCount(egg), idle - 1);
    // After 15 frames the egg is still on its way and drawn larger than normal. After 30 more it
    // has landed at x = 300, and its scale is back to 1 for the next user of the copy.
    RunFrames(15);
    EXPECT_GT(rect->localScale().x, 1.05f);
    // The panel may let go of the logic: the egg still lands and gives its copy back.
    flying.reset();
    RunFrames(30);
    EXPECT_EQ(pool->idleCount(egg), idle);
    EXPECT_FLOAT_EQ(rect->localScale().x, 1);
    EXPECT_EQ(rect->anchoredPosition().x, 300);

    // The capture starts before the egg is destroyed in flight, so a warning raised at any point
    // in the following frames is caught as well.
    testing_support::LogCapture log;
    auto destroyed =
        std::make_shared<MFestivalEggItem>(parent, engine::Vector2(), engine::Vector2(10, 0), 0.5f);
    destroyed->DoDestroy();
    // These frames run past the moment the destroyed egg would have landed, so a landing that
    // still fired would try to return the copy a second time.
    RunFrames(40);
    // Here the order is reversed: the egg lands first and is destroyed afterwards, which must not
    // return the copy twice either.
    auto landed = std::make_shared<MFestivalEggItem>(parent, engine::Vector2(), engine::Vector2(10, 0), 0.1f);
    RunFrames(15);
    EXPECT_TRUE(landed->landed());
    landed->DoDestroy();
    EXPECT_EQ(pool->idleCount(egg), idle);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "回收资源失败"));
}

TEST_F(EventRowsTest, AFestivalOfferIsBoughtOnlyWhenThePriceIsReachedAndACardBackFadesAway) {
    // 14 is one short of the price of 15, and the next part holds exactly 15, so the two together
    // fix the gate at "price reached".
    SetItem(10010, 14);
    auto row =
        FestivalShopRow({{"key", 1}, {"item", {10004, 2}}, {"itemType", 1}, {"needItem", {10010, 15}}});
    EXPECT_FALSE(row->view()->buy_button->interactable());
    EXPECT_FALSE(Shown(row->view()->buy_flash_rect.get()));
    EXPECT_EQ(SpriteOf(row->view()->goods_image), "task_8_10004");
    EXPECT_EQ(row->view()->goods_num_label->text(), "\u00d72");
    EXPECT_EQ(row->view()->price_label->text(), "\u00d715");
    row->DoDestroy();

    SetItem(10010, 15);
    // The number of boosters held is read first, so the check measures only the 2 that the offer
    // adds.
    const int32_t boosters = a().GetItemNum(10004);
    row = FestivalShopRow({{"key", 1}, {"item", {10004, 2}}, {"itemType", 1}, {"needItem", {10010, 15}}});
    ASSERT_TRUE(row->view()->buy_button->interactable());
    EXPECT_TRUE(Shown(row->view()->buy_flash_rect.get()));
    Click(row->view()->buy_button);
    EXPECT_EQ(a().GetItemNum(10010), 0);
    EXPECT_EQ(a().GetItemNum(10004), boosters + 2);
    row->DoDestroy();

    SetItem(10010, 60);
    // The flag is cleared so that only the purchase below can be what sets it.
    a().setIsGetNewCardBack(false);
    // A card back (itemType 2) lists only its code. The amount falls back to 1, written with a
    // space after the sign, unlike the counted offers.
    row = FestivalShopRow({{"key", 4}, {"item", {1003}}, {"itemType", 2}, {"needItem", {10010, 60}}});
    EXPECT_EQ(SpriteOf(row->view()->goods_image), "1003");
    EXPECT_EQ(row->view()->goods_num_label->text(), "\u00d7 1");
    // The position is noted before the click because the fade moves the row 200 up from wherever
    // it stood.
    const float y = row->recttransform()->localPosition().y;
    Click(row->view()->buy_button);
    EXPECT_TRUE(a().GetPokerBackStyleIsHave(1003));
    EXPECT_TRUE(a().isGetNewCardBack());
    RunFrames(40);
    EXPECT_NEAR(row->recttransform()->localPosition().y, y + 200, 0.5f);
    EXPECT_FLOAT_EQ(row->view()->canvas_group->alpha(), 0);
    EXPECT_FALSE(row->sceneobject()->activeSelf());
    row->DoDestroy();
    // Owned, the card back cannot be bought again.
    SetItem(10010, 60);
    row = FestivalShopRow({{"key", 4}, {"item", {1003}}, {"itemType", 2}, {"needItem", {10010, 60}}});
    EXPECT_FALSE(row->view()->buy_button->interactable());
    EXPECT_FLOAT_EQ(row->view()->canvas_group->alpha(), 1);
}

TEST_F(EventRowsTest, AMonthlyOfferSellsItsStockAndUnlocksAtItsLadderPosition) {
    const Json offer = {{"key", 5},     {"item", {10005, 3}}, {"itemType", 1}, {"needItem", {10012, 15}},
                        {"unlock", 30}, {"limit", 2}};
    MonthlyShopStructList stock;
    stock.AddMonthlyShopData(5, 2, 1);
    a().setCurrentMonthlyShopList(stock);
    SetItem(10012, 100);

    // 29 is one below the unlock position of 30. The button, the stock label and the sold-out
    // label are all hidden then, and only the unlock notice shows.
    a().setFestivalCurLevel(29);
    auto row = MonthlyShopRow(offer);
    MonthlyItemView* v = row->monthlyView();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(Shown(v->buy_button.get()));
    EXPECT_FALSE(Shown(v->sold_out_label.get()));
    EXPECT_FALSE(Shown(v->left_num_label.get()));
    EXPECT_TRUE(Shown(v->unlock_layout_rect.get()));
    EXPECT_EQ(v->unlock_label->text(), "Unlocks at level 30");
    row->DoDestroy();

    a().setFestivalCurLevel(30);
    row = MonthlyShopRow(offer);
    // The view has to be fetched again, since the pointer above came from the row that was
    // destroyed.
    v = row->monthlyView();
    EXPECT_TRUE(Shown(v->buy_button.get()));
    EXPECT_FALSE(Shown(v->unlock_layout_rect.get()));
    EXPECT_EQ(v->left_num_label->text(), "Left: 2");
    EXPECT_FLOAT_EQ(v->goods_image->transform()->localScale().x, 0.8f);
    Click(v->buy_button);
    EXPECT_EQ(v->left_num_label->text(), "Left: 1");
    EXPECT_TRUE(Shown(v->buy_button.get()));
    // The second purchase takes the last piece, and the same row switches from the button to the
    // sold-out label without being rebuilt.
    Click(v->buy_button);
    EXPECT_EQ(v->left_num_label->text(), "Left: 0");
    EXPECT_TRUE(Shown(v->sold_out_label.get()));
    EXPECT_EQ(v->sold_out_label->text(), "Sold out");
    EXPECT_FALSE(Shown(v->buy_button.get()));
    // Two purchases at 15 each take 100 down to 70, and the archive's own stock entry for key 5
    // has to reach 0 along with the label.
    EXPECT_EQ(a().GetItemNum(10012), 70);
    EXPECT_EQ(a().currentMonthlyShopList().GetDataByKey(5).exchange_num, 0);
    row->DoDestroy();
    // The saved stock keeps it sold out for the rest of the month.
    row = MonthlyShopRow(offer);
    // The offer still says limit 2, so a sold-out row here proves that the stock is read from the
    // archive and not from the table.
    EXPECT_TRUE(Shown(row->monthlyView()->sold_out_label.get()));
    EXPECT_FALSE(Shown(row->monthlyView()->buy_button.get()));
}

TEST_F(EventRowsTest, BoughtEnergyThatFillsTheCapStopsTheRefillClock) {
    const auto monthly = V::Module<MMonthlyModule>();
    ASSERT_TRUE(monthly);
    const int32_t cap = monthly->maxEnergy();
    MonthlyShopStructList stock;
    stock.AddMonthlyShopData(1, 3, 1);
    a().setCurrentMonthlyShopList(stock);
    SetItem(10012, 10);
    // The offer adds 5, so starting 5 below the cap ends exactly on it. The max keeps the starting
    // amount from going negative if the cap is under 5.
    SetItem(10011, std::max(0, cap - 5));
    // The lock is opened first, so the true expected at the end cannot be left over from booting
    // the game.
    monthly->isCountDownLock = false;
    const auto row = MonthlyShopRow({{"key", 1},
                                     {"item", {10011, 5}},
                                     {"itemType", 1},
                                     {"needItem", {10012, 10}},
                                     {"unlock", 0},
                                     {"limit", 3}});
    EXPECT_EQ(SpriteOf(row->view()->goods_image), "img_energy");
    EXPECT_FLOAT_EQ(row->view()->goods_image->transform()->localScale().x, 2);
    Click(row->view()->buy_button);
    EXPECT_TRUE(monthly->isCountDownLock);
}

TEST_F(EventRowsTest, APooledCopyKeepsNoListenerOfTheRowItServedBefore) {
    // 9 of 5 completes the mission while the row is built, so its state button carries a claim
    // that would pay out if it outlived the row.
    a()._festivalPassLevelNum = 9;
    SetItem(10010, 0);
    const auto first = Record(1, State::Doing);
    auto row = MissionRow(Mission(1, 3, {5}), first);
    // The copy and its view stay with the pool after DoDestroy, which is why they can still be
    // inspected below and compared with the next row's object.
    engine::SceneObject* copy = row->sceneobject();
    auto* view = row->view();
    ASSERT_TRUE(first->isCompleted());
    ASSERT_EQ(view->state_button->onClick.count(), 1u);
    row->DoDestroy();
    EXPECT_EQ(view->state_button->onClick.count(), 0u);
    EXPECT_EQ(view->help_button->onClick.count(), 0u);
    EXPECT_EQ(view->task_button->onClick.count(), 0u);
    EXPECT_FALSE(view->task_layout_animator->enabled());

    // The same copy as an offer: a press on the old state button claims nothing.
    SetItem(10010, 20);
    row = FestivalShopRow({{"key", 1}, {"item", {10003, 1}}, {"itemType", 1}, {"needItem", {10010, 10}}});
    ASSERT_EQ(row->sceneobject(), copy);
    view->state_button->onClick.Invoke();
    EXPECT_TRUE(first->isCompleted());
    EXPECT_EQ(a().GetItemNum(10010), 20);
    // Exactly one listener: the new row attached its own, and none was left behind or added twice.
    EXPECT_EQ(view->buy_button->onClick.count(), 1u);
}

TEST_F(EventRowsTest, TheHelpButtonTurnsTheRowToItsDescriptionAndTheTaskButtonBack) {
    const auto row = MissionRow(Mission(1, 3, {5}), Record(1, State::Doing));
    FestivalItemView* v = row->view();
    // The front is the parent of the help layout and the back is the task button's own object. A
    // turn swaps which of the two is active.
    engine::SceneObject* front = v->help_layout_rect->sceneObject()->parent();
    engine::SceneObject* back = v->task_button->sceneObject();
    EXPECT_TRUE(front->activeSelf());
    EXPECT_FALSE(back->activeSelf());
    Click(v->help_button);
    // The animator's state changes with the click, but the two sides swap only as the animation
    // plays, so the frames have to run before they are checked.
    EXPECT_EQ(v->task_layout_animator->currentStateName(), MEventItem::kTurnToDescription);
    RunFrames(30);
    EXPECT_FALSE(front->activeSelf());
    EXPECT_TRUE(back->activeSelf());
    Click(v->task_button);
    EXPECT_EQ(v->task_layout_animator->currentStateName(), MEventItem::kTurnToFront);
    RunFrames(30);
    EXPECT_TRUE(front->activeSelf());
    EXPECT_FALSE(back->activeSelf());
}

}  // namespace
}  // namespace Lurix

// The sale, special-offer and piggy panels: count-downs started once and within the limit, the
// layouts of packs, the list of running offers, the special offer's expiry, buying through the
// store, and the piggy payout that outlives its panel exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/device/Analytics.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/ScrollView.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/MArchiveModule.h"
#include "game/monetisation/MPiggyModule.h"
#include "game/monetisation/MSaleModule.h"
#include "game/monetisation/panels/MPiggyAwardPanel.h"
#include "game/monetisation/panels/MPiggyBankPanel.h"
#include "game/monetisation/panels/MSalePageItem.h"
#include "game/monetisation/panels/MSalePanel.h"
#include "game/monetisation/panels/MSpecialSalePanel.h"
#include "game/monetisation/panels/SalePageItemView.h"
#include "game/monetisation/panels/SalePanelView.h"
#include "game/monetisation/panels/SpecialSalePanelView.h"
#include "game/monetisation/tables/SaleSheetData.h"
#include "game/shell/panels/MNormalPopupPanel.h"
#include "tests/game/monetisation/MonetisationFixture.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/ZoneRule.h"

namespace Lurix {
namespace {

// Follows offers between the sale table, the archive and the panels. Most tests put a known state
// into the archive, as the list of running offers or the one special offer, open a panel with
// arguments and compare its view with what is saved. A saved entry holds the row as JSON, then its
// close and begin times in ticks, so durations are checked by subtraction and expiry by moving the
// engine clock. The last tests cover the piggy bank's delayed payout and its label texts.
class SalePanelsTest : public MonetisationTest {
  protected:
    static std::shared_ptr<SaleRowData> Sale(int32_t key) {
        return V::SheetData<SaleSheetData>()->GetRowData(key);
    }
    // The arguments are positional and each panel has its own order, so a call must match the
    // panel it opens. The sale panel takes a row, an open type and, for the list of running
    // offers, a third value of true.
    template <class T>
    bool OpenWith(VArgs args) {
        ui()->OpenPanel<T>(false, nullptr, std::move(args));
        return RunUntilReal([] { return ui()->GetPanel<T>() && ui()->GetPanel<T>()->isOpened(); }, 5);
    }
    bool CloseSale() {
        ui()->ClosePanel<MSalePanel>();
        return RunUntilClosed(MSalePanel::StaticType());
    }
    // Reads the archive at each call, so it counts what is saved now and not what a page shows.
    static size_t Running() { return a().CurrentCountDownSaleList().list.size(); }
};

TEST_F(SalePanelsTest, ASingleOfferStartsItsCountDownOnceAndWithinTheLimit) {
    // Starts from an empty list, so that the counts below come from this test's openings alone.
    a().setCurrentCountDownSaleList({});
    const auto row = Sale(2001);
    ASSERT_TRUE(row);
    ASSERT_TRUE(OpenWith<MSalePanel>({row, ESalePanelOpenType::AutoPopUp}));
    ASSERT_EQ(Running(), 1u);
    const auto& entry = a().CurrentCountDownSaleList().list[0];
    // 180 minutes is the three hours of offer 2001. Both ends were saved together, so the
    // difference is exact and needs no tolerance.
    EXPECT_EQ(entry.closeTimeTicks - entry.beginTimeTicks, 180 * engine::DateTime::TicksPerMinute);
    // Opened by the game: counted for today.
    EXPECT_EQ(a().SaleShowedToday, std::vector<int32_t>{2001});
    ASSERT_TRUE(CloseSale());
    // Already running: no second entry.
    ASSERT_TRUE(OpenWith<MSalePanel>({row, ESalePanelOpenType::ActiveClick}));
    EXPECT_EQ(Running(), 1u);
    ASSERT_TRUE(CloseSale());
    // At the limit of running offers: none is added, though the page still counts down.
    SaleCountDownStructList full;
    // Fills the list exactly to the configured limit: a limit of 3 would give the keys 1, 2 and 3.
    // Reading the limit from the configuration keeps the test valid when that value changes.
    for (int32_t key = 1; key <= MSaleModule::ConfigParam(MSaleModule::kRunningLimitConfig); ++key)
        full.list.push_back({engine::Json{{"key", key}}, 1, 0});
    a().setCurrentCountDownSaleList(full);
    ASSERT_TRUE(OpenWith<MSalePanel>({Sale(4001), ESalePanelOpenType::AutoPopUp}));
    // Compared with the list's own size, not a fixed number, because the limit is configured.
    EXPECT_EQ(Running(), full.list.size());
    const auto panel = ui()->GetPanel<MSalePanel>();
    ASSERT_EQ(panel->pages().size(), 1u);
    EXPECT_TRUE(panel->pages()[0]->view()->time_progress_slider->sceneObject()->activeSelf());
}

TEST_F(SalePanelsTest, AReopenedRunningOfferCountsFromItsOwnCloseTime) {
    a().setCurrentCountDownSaleList({});
    const auto row = Sale(2001);
    ASSERT_TRUE(row);
    ASSERT_TRUE(OpenWith<MSalePanel>({row, ESalePanelOpenType::AutoPopUp}));
    ASSERT_TRUE(CloseSale());
    // The offset is kept to be put back at the end, so the added hour does not reach later tests.
    const int64_t offset = engine::Clock::offset();
    // One hour on, an offer of 10,800 seconds has 7,200 left. A count-down started afresh by the
    // second opening would show 10,800 again, far outside the tolerance of 5.
    engine::Clock::SetOffset(offset + 3600 * engine::DateTime::TicksPerSecond);
    ASSERT_TRUE(OpenWith<MSalePanel>({row, ESalePanelOpenType::ActiveClick}));
    const auto panel = ui()->GetPanel<MSalePanel>();
    ASSERT_EQ(panel->pages().size(), 1u);
    // Three hours from the first showing, one of them gone.
    EXPECT_NEAR(panel->pages()[0]->Remaining(), 2 * 3600, 5);
    ASSERT_TRUE(CloseSale());
    engine::Clock::SetOffset(offset);
}

// A three-hour offer shown at 01:30 on the autumn change's night closes three real hours later,
// at 03:30 on the wall clock, which then reads two hours on.
TEST_F(SalePanelsTest, AnOfferAcrossADaylightSavingChangeLastsItsRealTime) {
    testing_support::ZoneRule zone;
    const auto setWall = testing_support::SetWallClock;
    // The clocks go back one hour during the offer: 01:30 plus three hours would read 04:30, less
    // the repeated hour 03:30.
    setWall(engine::DateTime(2026, 10, 25, 1, 30));
    a().setCurrentCountDownSaleList({});
    ASSERT_TRUE(OpenWith<MSalePanel>({Sale(2001), ESalePanelOpenType::AutoPopUp}));
    const auto panel = ui()->GetPanel<MSalePanel>();
    ASSERT_EQ(panel->pages().size(), 1u);
    // The remaining time is counted in real seconds, 10,800, although the two wall-clock readings
    // are only 7,200 seconds apart.
    EXPECT_NEAR(panel->pages()[0]->Remaining(), 3 * 3600, 5);
    ASSERT_EQ(Running(), 1u);
    const auto& entry = a().CurrentCountDownSaleList().list[0];
    // The macro compares doubles, hence the casts. What they round off in numbers of this size is
    // tiny beside the five seconds allowed for the opening.
    EXPECT_NEAR(static_cast<double>(entry.closeTimeTicks),
                static_cast<double>(engine::DateTime(2026, 10, 25, 3, 30).ticks()),
                static_cast<double>(5 * engine::DateTime::TicksPerSecond));
    ASSERT_TRUE(CloseSale());
    // Drops the wall time set above, so later tests do not start on that night.
    engine::Clock::Reset();
}

TEST_F(SalePanelsTest, PagesChooseTheirLayoutByTheNumberOfItems) {
    // In the framed layouts the number is one less than the count of items: 3 items give frame_2
    // and 6 give frame_5. Seven items have no layout, which is told by an empty name.
    EXPECT_EQ(MSalePageItem::LayoutName(1), "no_frame_1_rect");
    EXPECT_EQ(MSalePageItem::LayoutName(3), "frame_2_rect");
    EXPECT_EQ(MSalePageItem::LayoutName(6), "frame_5_rect");
    EXPECT_EQ(MSalePageItem::LayoutName(7), "");
    // A row made by hand: item2 has an id but no amount, so it takes no slot. The other three move
    // up, and the coins of item4 land at index 2.
    SaleRowData row;
    row.item1 = {10003, 2};
    row.item2 = {10005};
    row.item3 = {10005, 1};
    row.item4 = {10001, 5000};
    auto slots = MSalePageItem::Slots(row, false);
    ASSERT_EQ(slots.size(), 3u);
    // Coins third are still on top.
    EXPECT_EQ(MSalePageItem::TopOfThree(slots), 2u);
    // The Festival adds its item after the last.
    slots = MSalePageItem::Slots(row, true);
    ASSERT_EQ(slots.size(), 4u);
    // The added slot is empty: it takes up a place in the layout but carries no item from the row.
    EXPECT_TRUE(slots[3].empty());

    // A page drawn for a five-item pack, then reused for a two-item one, shows only the new layout.
    a().setCurrentCountDownSaleList({});
    ASSERT_TRUE(OpenWith<MSalePanel>({Sale(3003), ESalePanelOpenType::ActiveClick}));
    // The view is fetched again after the second opening below, so the test does not depend on the
    // pages outliving a closing.
    SalePageItemView* view = ui()->GetPanel<MSalePanel>()->pages()[0]->view();
    EXPECT_TRUE(view->frame_4_rect->sceneObject()->activeSelf());
    EXPECT_EQ(view->pre_price_text->text(), "$10.00");
    ASSERT_TRUE(CloseSale());
    ASSERT_TRUE(OpenWith<MSalePanel>({Sale(2002), ESalePanelOpenType::ActiveClick}));
    view = ui()->GetPanel<MSalePanel>()->pages()[0]->view();
    EXPECT_TRUE(view->no_frame_2_rect->sceneObject()->activeSelf());
    EXPECT_FALSE(view->frame_4_rect->sceneObject()->activeSelf());
}

TEST_F(SalePanelsTest, TheListShowsEveryRunningOfferAndAnExpiredOneLeaves) {
    a().setCurrentCountDownSaleList({});
    // A null row with true as the third value asks for the running offers instead of a single one.
    // With none running, the panel still opens, without pages.
    ASSERT_TRUE(OpenWith<MSalePanel>({std::shared_ptr<SaleRowData>(), ESalePanelOpenType::AutoPopUp, true}));
    EXPECT_TRUE(ui()->GetPanel<MSalePanel>()->pages().empty());
    ASSERT_TRUE(CloseSale());
    const int64_t now = a().currentLocalDT().ticks();
    SaleCountDownStructList running;
    // The first offer ends in one minute and the second in an hour, so a single move of the clock
    // can separate them.
    running.list.push_back({engine::ToJson(*Sale(2001)), now + engine::DateTime::TicksPerMinute, now});
    running.list.push_back({engine::ToJson(*Sale(1001)), now + engine::DateTime::TicksPerHour, now});
    a().setCurrentCountDownSaleList(running);
    ASSERT_TRUE(OpenWith<MSalePanel>({std::shared_ptr<SaleRowData>(), ESalePanelOpenType::AutoPopUp, true}));
    EXPECT_EQ(ui()->GetPanel<MSalePanel>()->pages().size(), 2u);
    // Two minutes on, offer 2001 is a minute past its end while 1001 still has about 58 minutes.
    // The panel stays open, so the expired entry has to leave while the list is on screen.
    engine::Clock::SetOffset(2 * engine::DateTime::TicksPerMinute);
    RunFrames(31);
    ASSERT_EQ(Running(), 1u);
    // The count alone would not tell which offer left, so the key of the remaining one is checked
    // too.
    EXPECT_EQ(MSaleModule::KeyOf(a().CurrentCountDownSaleList().list[0]), 1001);
}

TEST_F(SalePanelsTest, ALongListScrollsWithinItsEndsAndClipsItsEffects) {
    const int64_t now = a().currentLocalDT().ticks();
    SaleCountDownStructList running;
    // All three offers have an hour to run, so none expires and shortens the list during the test.
    for (const int32_t key : {1001, 2001, 1009})
        running.list.push_back({engine::ToJson(*Sale(key)), now + engine::DateTime::TicksPerHour, now});
    a().setCurrentCountDownSaleList(running);
    ASSERT_TRUE(OpenWith<MSalePanel>({std::shared_ptr<SaleRowData>(), ESalePanelOpenType::AutoPopUp, true}));
    const auto panel = ui()->GetPanel<MSalePanel>();
    engine::ScrollView* scroll = panel->scrollView();
    ASSERT_NE(scroll, nullptr);
    engine::RectTransform* content = panel->view()->content_rect.get();
    // The viewport's height is what can be seen at once; the content can travel only by its own
    // height less this.
    const float room = scroll->viewport()->rect().height;
    // Three pages do not fit: the content holds them all, full size, starting at the top.
    EXPECT_GT(content->sizeDelta().y, room);
    EXPECT_EQ(content->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    const float top = content->anchoredPosition().y;
    // A positive step moves the content up, which brings later pages into view. The exact check
    // below needs at least 400 units of travel.
    scroll->ScrollBy({0, 400});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, top + 400);
    // Past the last page it stops at the end; it never moves sideways.
    scroll->ScrollBy({300, 100000});
    // The step is far beyond the end, so the content stops where its lower edge meets the
    // viewport's. Content 1,500 high in a room of 900, for example, could move 600 from the top.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, top + content->sizeDelta().y - room);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f);
    // Every effect under the list is clipped to the list's bounds.
    const MPatricleMask* mask = panel->view()->scroll_rect_mpatriclemask.get();
    const auto renderers = mask->sceneObject()->GetComponentsInChildren<engine::ParticleSystemRenderer>(true);
    // Without this check an empty result would skip the loop and the test would pass having
    // compared nothing.
    ASSERT_FALSE(renderers.empty());
    for (const engine::ParticleSystemRenderer* renderer : renderers) {
        EXPECT_TRUE(renderer->clipped());
        EXPECT_FLOAT_EQ(renderer->clipRect().xMin(), mask->minX);
        EXPECT_FLOAT_EQ(renderer->clipRect().yMax(), mask->maxY);
    }
    // Bounds collapsed to zero height could still match on every renderer, so the mask is also
    // required to have a real extent.
    EXPECT_GT(mask->maxY - mask->minY, 0.0f);
}

TEST_F(SalePanelsTest, BuyingAnOfferGrantsItAndRemovesItsEntry) {
    a().setCurrentCountDownSaleList({});
    const auto row = Sale(2002);
    ASSERT_TRUE(OpenWith<MSalePanel>({row, ESalePanelOpenType::AutoPopUp}));
    ASSERT_EQ(Running(), 1u);
    // The count before buying is kept, so the grant is checked as a gain of 2 whatever the player
    // already holds.
    const int32_t wild = a().GetItemNum(EItem::WILD_POKER);
    ui()->GetPanel<MSalePanel>()->pages()[0]->OnClickBuy();
    // The tap only asks the store, through one call to the device. The items come with the signed
    // result sent next.
    ASSERT_EQ(CallsStartingWith("activity.buyItem").size(), 1u);
    device->Send(engine::DeviceMessageKind::PurchaseResult, SignedSuccess("zuvu.sale.30202", "order-s1"));
    // The result is posted to a queue, so frames have to run before the game handles it.
    RunFrames(2);
    EXPECT_EQ(a().GetItemNum(EItem::WILD_POKER), wild + 2);
    EXPECT_EQ(Running(), 0u);
}

TEST_F(SalePanelsTest, ASpecialOfferPastItsTimeClearsItselfAndCloses) {
    const auto row = Sale(5001);
    // One second ago: the offer is already over when the panel opens.
    const int64_t past = a().currentLocalDT().ticks() - engine::DateTime::TicksPerSecond;
    a().setCurrentCountDownSpecialSale({engine::ToJson(*row), past, past});
    // It may close itself before its opening has run through, by the frame count.
    ui()->OpenPanel<MSpecialSalePanel>(false, nullptr,
                                       {ESalePanelOpenType::ActiveClick, engine::ToJson(*row), past});
    // Waits only until the panel is no longer closed. Waiting for it to be fully opened could miss
    // it, since it may close itself first.
    ASSERT_TRUE(RunUntilReal([] { return !ui()->GetPanel<MSpecialSalePanel>()->isClosed(); }, 5));
    EXPECT_TRUE(RunUntilClosed(MSpecialSalePanel::StaticType()));
    EXPECT_TRUE(a().CurrentCountDownSpecialSale().data.empty());
    // Started by the panel, the offer runs its whole minutes.
    ASSERT_TRUE(OpenWith<MSpecialSalePanel>({ESpecialSalePanelOpenType::AutoPopup, row}));
    const auto stored = a().CurrentCountDownSpecialSale();
    // 1,440 minutes make one whole day, which the label below shows as 24 hours, not as a day.
    EXPECT_EQ(stored.closeTimeTicks - stored.beginTimeTicks, 1440 * engine::DateTime::TicksPerMinute);
    EXPECT_EQ(ui()->GetPanel<MSpecialSalePanel>()->view()->time_text->text(), "24h00m");
    // Seconds are cut off, not rounded up: 59 of them still read as zero minutes.
    EXPECT_EQ(MSpecialSalePanel::HoursMinutes(59), "00h00m");
}

TEST_F(SalePanelsTest, TheSpecialOfferIsDismissedOnlyByConfirmingAndTheBackKeyJustCloses) {
    // Takes the place of the analytics service, so that the events the panels send can be counted
    // here.
    auto analytics = std::make_shared<testing_support::RecordingAnalytics>();
    engine::Analytics::SetService(analytics);
    const auto row = Sale(5001);
    const int64_t close = a().currentLocalDT().ticks() + engine::DateTime::TicksPerHour;
    a().setCurrentCountDownSpecialSale({engine::ToJson(*row), close, close - engine::DateTime::TicksPerHour});
    // Used for two openings: OpenWith takes its arguments by value, so moving them on leaves these
    // intact.
    const VArgs args{ESpecialSalePanelOpenType::ActiveClick, engine::ToJson(*row), close};
    // Counts over everything recorded so far, so the result is a running total: 0 until the offer
    // is left, then 1.
    const auto dismissals = [&] {
        return std::count_if(analytics->designs.begin(), analytics->designs.end(),
                             [](const auto& e) { return e.first == "Sales:Pack_5001:Close_Click"; });
    };
    const auto popup = ui()->GetPanel<MNormalPopupPanel>();
    const auto special = [] { return ui()->GetPanel<MSpecialSalePanel>(); };

    // The back key closes the offer at once: no question, no dismissal.
    ASSERT_TRUE(OpenWith<MSpecialSalePanel>(args));
    PressBack();
    ASSERT_TRUE(RunUntilClosed(MSpecialSalePanel::StaticType()));
    // The question could also be waiting in the queue, so an unopened popup alone would not prove
    // that nothing was asked.
    EXPECT_FALSE(popup->isOpened() || ui()->IsPanelWillOpened<MNormalPopupPanel>());
    EXPECT_EQ(dismissals(), 0);

    // The close button asks; staying leaves the offer open, leaving records the dismissal.
    ASSERT_TRUE(OpenWith<MSpecialSalePanel>(args));
    special()->OnClickClose();
    ASSERT_TRUE(RunUntilReal([&] { return popup->isOpened(); }, 5));
    // The left button carries the answer that leaves the offer, the right one the answer that
    // stays. The presses below depend on this order.
    EXPECT_EQ(popup->currentParm().leftText, VTools::GetLanguageText(101207));
    popup->OnClickRightButton();
    ASSERT_TRUE(RunUntilClosed(MNormalPopupPanel::StaticType()));
    // Gives a closing that wrongly followed the answer a few frames to show before the offer is
    // checked.
    RunFrames(5);
    EXPECT_TRUE(special()->isOpened());
    EXPECT_EQ(dismissals(), 0);
    special()->OnClickClose();
    ASSERT_TRUE(RunUntilReal([&] { return popup->isOpened(); }, 5));
    popup->OnClickLeftButton();
    ASSERT_TRUE(RunUntilClosed(MSpecialSalePanel::StaticType()));
    EXPECT_EQ(dismissals(), 1);
    // Closing does not end the offer.
    EXPECT_EQ(a().CurrentCountDownSpecialSale().closeTimeTicks, close);
    // Takes the recorder out again, so later tests do not report to it.
    engine::Analytics::SetService(nullptr);
}

TEST_F(SalePanelsTest, AnOfferThatIsNotPaidOnlyCountsTheClick) {
    auto analytics = std::make_shared<testing_support::RecordingAnalytics>();
    engine::Analytics::SetService(analytics);
    // The row is copied before its price type is changed; a change through the shared pointer
    // could reach the table's own row and the tests that read it.
    auto row = std::make_shared<SaleRowData>(*Sale(2002));
    row->priceType = 2;
    ASSERT_TRUE(OpenWith<MSalePanel>({row, ESalePanelOpenType::ActiveClick}));
    // The purchase-tap count is compared with its earlier value: a click on an unpaid offer must
    // not raise it.
    const int32_t taps = a().ClickPurchaseButton();
    ui()->GetPanel<MSalePanel>()->pages()[0]->OnClickBuy();
    EXPECT_TRUE(CallsStartingWith("activity.buyItem").empty());
    EXPECT_EQ(a().ClickPurchaseButton(), taps);
    ASSERT_FALSE(analytics->designs.empty());
    // The click itself is still reported, as the latest event, with the offer's key in its name.
    EXPECT_EQ(analytics->designs.back().first, "Sales:Pack_2002:Purchase_Click");
    engine::Analytics::SetService(nullptr);
}

TEST_F(SalePanelsTest, TheAwardPaysOnceFourAndAHalfSecondsAfterOpeningEvenWhenClosed) {
    a().setPiggyCurrentStage(1);
    a().setPiggyCoinAmount(4000);
    a().setWaitToObtainPiggyCoin(4000);
    const int32_t coins = Coins();
    ASSERT_TRUE(OpenWith<MPiggyAwardPanel>({}));
    PressBack();
    ASSERT_TRUE(RunUntilClosed(MPiggyAwardPanel::StaticType()));
    // The panel is gone and nothing is paid yet, so the payout below cannot depend on the panel
    // being open.
    EXPECT_EQ(Coins(), coins);
    // Opened again while the first payout waits: still one payout.
    ASSERT_TRUE(OpenWith<MPiggyAwardPanel>({}));
    // The limit of 6 leaves room for the four and a half seconds between opening and payout.
    ASSERT_TRUE(RunUntilReal([&] { return Coins() != coins; }, 6));
    // The condition is never true, so this waits out its full limit. A second payout, started by
    // the second opening, would have time to arrive and make the sum 8,000.
    RunUntilReal([] { return false; }, 1);
    EXPECT_EQ(Coins(), coins + 4000);
    // The payout also moves the bank from stage 1 to stage 2, once, although the panel was opened
    // twice.
    EXPECT_EQ(a().PiggyCurrentStage(), 2);
    EXPECT_EQ(a().WaitToObtainPiggyCoin(), 0);
    EXPECT_FALSE(MPiggyAwardPanel::payoutPending());
}

// Needs no fixture: the texts come from static functions that work from their arguments alone.
TEST(PiggyLabels, PeriodAndIconTexts) {
    // 183,600 seconds are 2 days and 3 hours. A period with days is shown without seconds, while
    // the short one below shows seconds and no days.
    EXPECT_EQ(MPiggyBankPanel::PeriodText(2 * 86400 + 3 * 3600), "02d03h00m");
    EXPECT_EQ(MPiggyBankPanel::PeriodText(59), "00h00m59s");
    // The number in the sprite's name is one higher than the second argument, so 2 gives 3. A
    // first argument of 6 has no pig and gives an empty name.
    EXPECT_EQ(MPiggyBankPanel::PigSprite(4, 2), "img_pig_emerald_3_0");
    EXPECT_EQ(MPiggyBankPanel::PigSprite(6, 0), "");
}

}  // namespace
}  // namespace Lurix

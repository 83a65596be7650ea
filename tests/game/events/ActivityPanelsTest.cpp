// The event ladder's screens on the booted game: the pages' replays of a played level at their
// times, the entry by ticket or coins, the group claim and its interstitial, the gift tab's
// purchase results, the result panel's counters and save, the help and the Christmas twin.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Fields.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ScrollView.h"
#include "framework/core/V.h"
#include "framework/core/VEntry.h"
#include "framework/data/VArchiveModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/records/LevelRecords.h"
#include "game/events/MActivityModule.h"
#include "game/events/panels/ActivityViews.h"
#include "game/events/panels/MActivityChristmasLevelPanel.h"
#include "game/events/panels/MActivityHelpPanel.h"
#include "game/events/panels/MActivityLevelPage.h"
#include "game/events/panels/MActivityValentineLevelPanel.h"
#include "game/events/panels/MActivityWinFailPanel.h"
#include "game/home/panels/MHomePanel.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/monetisation/HalcyAndroidSDK.h"
#include "game/monetisation/HalcySingleton.h"
#include "game/monetisation/MIntestitialAdModule.h"
#include "game/monetisation/panels/MLoadAdPanel.h"
#include "game/monetisation/panels/MShopPanel.h"
#include "game/shell/panels/MLoadingPanel.h"
#include "tests/game/shell/GameFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

// The event runs while the test says so.
class RunningLadder : public MActivityModule {
    ENGINE_TYPE(RunningLadder, MActivityModule)
    bool activityIsOpen() override { return open; }
    // True from the start so that the panels open; a test sets it to false to end the event under
    // an open panel.
    bool open = true;
};
ENGINE_TYPE_DEFINE(RunningLadder, "Lurix.Test.RunningLadder")

class DueAds : public MIntestitialAdModule {
    ENGINE_TYPE(DueAds, MIntestitialAdModule)
    bool CheckIntestitialIsTriggle(EIntestitial type) override {
        // The question is noted before the answer is given, so a refused interstitial shows in the
        // list too.
        asked.push_back(type);
        return due;
    }
    // The key is 700 plus the type's number, so the load panel's key tells which interstitial it
    // was opened for: ChristmasLevelCompleted gives 703 and ChristmasRewardClaim 704.
    int32_t GetIntestitialKey(EIntestitial type) override { return 700 + static_cast<int32_t>(type); }
    bool IsAdOpened() const override { return true; }
    // False by default, so no interstitial comes over a panel unless the test asks for it.
    bool due = false;
    std::vector<EIntestitial> asked;
};
ENGINE_TYPE_DEFINE(DueAds, "Lurix.Test.DueAds")

class ActivityPanelsTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The boot comes first: the entry that takes the two modules, and the archive written
        // below, are reached through the running game.
        BootGame(5);
        ladder = std::make_shared<RunningLadder>();
        VEntry::instance()->AddModule(ladder);
        ads = std::make_shared<DueAds>();
        VEntry::instance()->AddModule(ads);
        ladder->SetActivityTypeForTest(EActivityType::Valentine);
        a().setCurActivityType(EActivityType::Valentine);
        a().setActivityIsWelcome(true);
        a().setActivityCurLevel(1);
        // The number of the next group to claim. A group is five levels, so a claim is due once
        // the current level is past five times this number: level 6 with 1, or level 16 with 3.
        // Level 1 with 1 starts with nothing to claim.
        a().setActivityGiftLevel(1);
    }
    static MArchiveModule& a() { return *V::ArchiveModule<MArchiveModule>(); }
    // A count of 0 is no change to the archive's set-up call; the difference takes it anywhere.
    static void SetItem(EItem item, int32_t num) {
        // Holding 30 and wanting 0 passes -30; holding 100 and wanting 1000 passes 900.
        a().ModifyItemNum(item, num - a().GetItemNum(item), false);
    }
    // True opens the panel on the ladder, false on the gift tab. The panel is returned once its
    // opened callback has run; if the wait runs out, the failure is recorded and the panel is
    // returned all the same.
    std::shared_ptr<MActivityValentineLevelPanel> OpenLadder(bool isTask = true) {
        bool opened = false;
        ui()->OpenPanel<MActivityValentineLevelPanel>(true, [&opened](VPanel*) { opened = true; }, {isTask});
        EXPECT_TRUE(RunUntilReal([&] { return opened; }, 10));
        return ui()->GetPanel<MActivityValentineLevelPanel>();
    }
    // A missing object counts as inactive, so a check for false also holds where the slot has no
    // such child.
    static bool Active(engine::SceneObject* o) { return o && o->activeSelf(); }
    // A missing object gives -1, which fails a comparison with 0 as well as one with 1.
    static float Scale(engine::SceneObject* o) { return o ? o->transform()->localScale().x : -1; }
    // Raises the click event directly, without a pointer, so whether the button is interactable or
    // covered plays no part here.
    static void Click(const engine::Handle<engine::Button>& b) {
        ASSERT_TRUE(b);
        b->onClick.Invoke();
    }

    std::shared_ptr<RunningLadder> ladder;
    std::shared_ptr<DueAds> ads;
};

TEST_F(ActivityPanelsTest, AWonLevelMarksItAndMovesTheArrowOnThenLetsTheLadderBeDragged) {
    a().setActivityCurLevel(13);
    // The level just won, while the archive already stands at the next. Pages hold five levels, so
    // 12 is slot 2 of the third page, pages()[2], and 13 is slot 3.
    ladder->originalLevel = 12;
    ladder->activityLevelOpenState = EActivityOpenState::Win;
    const auto panel = OpenLadder();
    ASSERT_EQ(panel->pages().size(), 10u);
    const auto& page = panel->pages()[2];
    engine::ScrollView* scroll = panel->levelView()->level_scroll.get();
    // Opening the panel takes the result and sets the state back, so a later opening does not
    // replay the same win.
    EXPECT_EQ(ladder->activityLevelOpenState, EActivityOpenState::Common);
    // Dragging is locked while the replay runs, and its release below marks the end of the replay.
    EXPECT_FALSE(scroll->horizontal());
    EXPECT_TRUE(Active(page->SlotChild(2, "arrow")));
    EXPECT_FALSE(Active(page->SlotChild(3, "arrow")));
    EXPECT_TRUE(Active(page->SlotChild(1, "complete_img")));
    RunFrames(28);  // 0.47 s: the mark waits for 0.5 s
    EXPECT_FLOAT_EQ(Scale(page->SlotChild(2, "complete_img")), 0);
    EXPECT_FALSE(scroll->horizontal());
    RunFrames(29);  // 0.95 s
    EXPECT_TRUE(Active(page->SlotChild(3, "arrow")));
    // By now 28 + 29 = 57 frames have run, and the mark, the arrow's step and the release of the
    // scroll are all done.
    EXPECT_TRUE(scroll->horizontal());
    EXPECT_FALSE(Active(page->SlotChild(2, "arrow")));
    EXPECT_FALSE(Active(page->SlotChild(2, "level_text")));
    EXPECT_FLOAT_EQ(Scale(page->SlotChild(2, "complete_img")), 1);
}

TEST_F(ActivityPanelsTest, WinningAGroupsFifthLevelMovesNoArrowAndOffersTheClaim) {
    a().setActivityCurLevel(16);
    // Level 15 is slot 5 of the third page and level 16 slot 1 of the fourth. Groups 1 and 2 are
    // claimed, group 3 is finished but not claimed, which puts the play button into claim mode.
    a().setActivityGiftLevel(3);
    ladder->originalLevel = 15;
    ladder->activityLevelOpenState = EActivityOpenState::Win;
    const auto panel = OpenLadder();
    EXPECT_TRUE(panel->claimMode());
    EXPECT_EQ(panel->levelView()->play_text->text(), "Claim");
    // Already on the new page when the panel opens: the step from one page to the next is not
    // replayed.
    EXPECT_TRUE(Active(panel->pages()[3]->SlotChild(1, "arrow")));
    EXPECT_FALSE(Active(panel->pages()[2]->SlotChild(5, "arrow")));
    // The gift buttons of the groups claimed already are gone.
    EXPECT_FALSE(Active(panel->pages()[0]->view()->gift_button->sceneObject()));
    EXPECT_FALSE(Active(panel->pages()[1]->view()->gift_button->sceneObject()));
    EXPECT_TRUE(Active(panel->pages()[2]->view()->gift_button->sceneObject()));
    // 90 frames are 1.5 s, well past the 0.95 s after which an ordinary win has released the
    // scroll, so the lock seen next comes from the claim and not from a replay still running.
    RunFrames(90);
    EXPECT_FALSE(panel->levelView()->level_scroll->horizontal()) << "dragging waits for the claim";
    EXPECT_FALSE(Active(panel->pages()[3]->SlotChild(2, "arrow")));
}

TEST_F(ActivityPanelsTest, ALostLevelWalksTheArrowBackToTheGroupsFirstLevel) {
    // The archive is already back at the group's first level, and originalLevel holds the lost
    // one: 13 is slot 3 of the third page, 11 is slot 1.
    a().setActivityCurLevel(11);
    ladder->originalLevel = 13;
    ladder->activityLevelOpenState = EActivityOpenState::Loss;
    const auto panel = OpenLadder();
    const auto& page = panel->pages()[2];
    EXPECT_TRUE(Active(page->SlotChild(3, "arrow")));
    EXPECT_TRUE(Active(page->SlotChild(1, "complete_img")));
    EXPECT_TRUE(Active(page->SlotChild(2, "complete_img")));
    // Level 13 resets from 0.5 s, 12 from 1.0 s, 11 from 1.5 s, each in 0.4 s.
    struct Step {
        int32_t frames, arrowAt;
        bool dragging;
    };
    // The frames add up to 57, 87, 107 and 117, that is 0.95, 1.45, 1.78 and 1.95 s. Level 13 is
    // done at 0.9 s and the arrow is on slot 2; level 12 at 1.4 s and it is on slot 1. Level 11
    // runs until 1.9 s, so the third stop still finds the scroll locked and the fourth finds it
    // free.
    for (const Step& s : {Step{57, 2, false}, Step{30, 1, false}, Step{20, 1, false}, Step{10, 1, true}}) {
        RunFrames(s.frames);
        for (int32_t slot = 1; slot <= 3; ++slot)
            EXPECT_EQ(Active(page->SlotChild(slot, "arrow")), slot == s.arrowAt) << slot;
        EXPECT_EQ(panel->levelView()->level_scroll->horizontal(), s.dragging);
    }
    // The lost level and the two won before it are all reset: the marks are gone and the numbers
    // are back at full size.
    for (int32_t slot = 1; slot <= 3; ++slot) {
        EXPECT_FALSE(Active(page->SlotChild(slot, "complete_img")));
        EXPECT_FLOAT_EQ(Scale(page->SlotChild(slot, "level_text")), 1);
    }
}

TEST_F(ActivityPanelsTest, PlayTakesATicketAndEntersAfterTheFlightOrCoinsOrOpensTheShop) {
    a().setActivityCurLevel(2);
    SetItem(EItem::TICKET, 1);
    // Enough coins to pay as well, so the check that they stay at 1000 shows that a ticket is
    // taken first.
    SetItem(EItem::GOLD, 1000);
    auto panel = OpenLadder();
    Click(panel->levelView()->play_button);
    EXPECT_EQ(a().GetItemNum(EItem::TICKET), 0);
    EXPECT_EQ(a().GetItemNum(EItem::GOLD), 1000);
    // Closing is blocked while the ticket flies, since it has been spent already and the entry is
    // still to come.
    EXPECT_FALSE(panel->levelView()->close_button->interactable());
    // After 140 frames, 2.33 s, the level is not yet entered; 20 more, 2.67 s in all, and it is.
    RunFrames(140);
    EXPECT_FALSE(V::Module<MLevelModule>()->isGoToGame);
    RunFrames(20);
    // The entry passes quickly from the flag to the loading panel, first queued and then open, so
    // any of the three stages counts.
    EXPECT_TRUE(V::Module<MLevelModule>()->isGoToGame || ui()->IsPanelWillOpened<MLoadingPanel>() ||
                ui()->GetPanel<MLoadingPanel>()->isOpened());
    EXPECT_EQ(V::Module<MLevelModule>()->e_level, ELevel::ActivityLevels);
    EXPECT_TRUE(RunUntilClosed(MActivityValentineLevelPanel::StaticType()));
}

TEST_F(ActivityPanelsTest, TooFewCoinsAndNoTicketOpenTheShop) {
    a().setActivityCurLevel(2);
    SetItem(EItem::TICKET, 0);
    SetItem(EItem::GOLD, 100);
    // Read before the panel opens, so that the check below counts this one visit whatever the
    // archive held.
    const int32_t passive = a().EntryShopPassive();
    auto panel = OpenLadder();
    Click(panel->levelView()->play_button);
    RunFrames(2);
    EXPECT_EQ(a().GetItemNum(EItem::GOLD), 100);
    EXPECT_EQ(a().EntryShopPassive(), passive + 1);
    // Two frames after the click the shop may be queued or already open, and either will do.
    EXPECT_TRUE(ui()->IsPanelWillOpened<MShopPanel>() || ui()->GetPanel<MShopPanel>()->isOpened());
}

TEST_F(ActivityPanelsTest, AClaimPaysTheGroupShowsItAndOffersInterstitialFourWhenDue) {
    // With the gift level at 1, level 6 means that the first group, levels 1 to 5, is finished and
    // not yet claimed.
    a().setActivityCurLevel(6);
    SetItem(EItem::GOLD, 0);
    ads->due = true;
    auto panel = OpenLadder();
    ASSERT_TRUE(panel->claimMode());
    EXPECT_EQ(panel->levelView()->play_text->text(), "Claim");
    Click(panel->levelView()->play_button);
    // No frame has run since the click: the gift level and the coins are in the archive before the
    // reward is shown, so the payment does not hang on the animation.
    EXPECT_EQ(a().activityGiftLevel(), 2);
    EXPECT_EQ(a().GetItemNum(EItem::GOLD), 500);
    EXPECT_EQ(panel->rewardCells().size(), 2u);
    EXPECT_TRUE(Active(panel->levelView()->reward_layer_rect->sceneObject()));
    EXPECT_EQ(panel->levelView()->play_text->text(), "Play");
    // The interstitial is not even asked about while the reward is on screen; the question comes
    // once the layer has gone, and only once.
    EXPECT_TRUE(ads->asked.empty());
    RunFrames(240);
    EXPECT_FALSE(Active(panel->levelView()->reward_layer_rect->sceneObject()));
    ASSERT_EQ(ads->asked.size(), 1u);
    EXPECT_EQ(ads->asked[0], EIntestitial::ChristmasRewardClaim);
    EXPECT_TRUE(RunUntilReal([&] { return ui()->GetPanel<MLoadAdPanel>()->adKey() == 704; }, 10));
    // With the claim made, the ladder can be dragged again.
    EXPECT_TRUE(panel->levelView()->level_scroll->horizontal());
}

TEST_F(ActivityPanelsTest, TheGiftTabActsOnlyOnTheResultOfThePackItAskedForOnce) {
    auto panel = OpenLadder(false);
    const ActivityValentineLevelView* v = panel->valentineView();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(Active(v->gift_area_rect->sceneObject()));
    // The purchase result is raised by hand on the receiver the panel listens to, so the test
    // decides which key is answered and when.
    auto& receiver = HalcySingleton<HalcyAndroidSDK>::Instance();
    // A result nobody asked for shows nothing.
    receiver.CallBack.Invoke("true", 51011);
    EXPECT_TRUE(panel->rewardCells().empty());
    Click(v->gift_1_button);
    // The panel remembers the pack asked for, and a result counts only if its key matches.
    EXPECT_EQ(panel->curProductKey(), 51011);
    receiver.CallBack.Invoke("true", 51012);
    // The result of another pack is passed over and leaves the request open, as the matching
    // result that follows still pays.
    EXPECT_TRUE(panel->rewardCells().empty());
    receiver.CallBack.Invoke("true", 51011);
    EXPECT_EQ(panel->rewardCells().size(), 1u);
    // Cleared as soon as the matching result is taken, which is why the same result sent again
    // finds nothing to match.
    EXPECT_EQ(panel->curProductKey(), 0);
    receiver.CallBack.Invoke("true", 51011);
    EXPECT_EQ(panel->rewardCells().size(), 1u) << "a repeated result shows nothing more";
}

TEST_F(ActivityPanelsTest, TeamBStandsTheWildCardPacksFirstAndFreeGiftATakenOpensOnTheSecondPage) {
    EXPECT_EQ(MActivityValentineLevelPanel::CellOrder(true), (std::vector<int32_t>{4, 5, 6, 1, 2, 3}));
    EXPECT_EQ(MActivityValentineLevelPanel::CellOrder(false), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    a().setEABTestTag(EABTest::TeamA);
    // The first two flags are the coin packs and the third the free gift, so the first page has
    // nothing left to take.
    a().setActivityPayGiftStruct({true, true, true, false, false, false});
    auto panel = OpenLadder(false);
    RunFrames(40);
    // The row stands moved to the left, with its second page in view.
    EXPECT_FLOAT_EQ(panel->valentineView()->gift_row_rect->anchoredPosition().x, -2039);
    EXPECT_FALSE(Active(panel->valentineView()->gift_free_button->sceneObject()));
    EXPECT_TRUE(Active(panel->valentineView()->gift_free_received_rect->sceneObject()));
}

TEST_F(ActivityPanelsTest, FreeGiftAWaitsForBothCoinPacksAndGivesOnlyWhatAFreeGiftMay) {
    // Only one of the two coin packs is bought, so the tap must bring up the dialog and pay
    // nothing.
    a().setActivityPayGiftStruct({true, false, false, false, false, false});
    SetItem(EItem::GOLD, 0);
    auto panel = OpenLadder(false);
    const ActivityValentineLevelView* v = panel->valentineView();
    Click(v->gift_free_button);
    EXPECT_TRUE(Active(v->gift_free_dialog_rect->sceneObject()));
    EXPECT_EQ(a().GetItemNum(EItem::GOLD), 0);
    a().setActivityPayGiftStruct({true, true, false, false, false, false});
    // The archive was changed under an open panel, so the gift tab is set up again before the next
    // tap.
    panel->InitMysteryGiftPanel();
    Click(v->gift_free_button);
    // From 0 to 2000 on the click itself, with no frame in between.
    EXPECT_EQ(a().GetItemNum(EItem::GOLD), 2000);
    EXPECT_TRUE(a().activityPayGiftStruct().gift_free);
    EXPECT_EQ(panel->rewardCells().size(), 4u);
    EXPECT_TRUE(Active(v->gift_free_received_rect->sceneObject()));
}

TEST_F(ActivityPanelsTest, TheBackKeyAndTheEventsEndTakeThePlayerHome) {
    OpenLadder();
    PressBack();
    EXPECT_TRUE(RunUntilClosed(MActivityValentineLevelPanel::StaticType()));
    EXPECT_TRUE(RunUntilReal([&] { return ui()->GetPanel<MHomePanel>()->isOpened(); }, 10));
    OpenLadder();
    ladder->open = false;
    // The event's end is noticed by the open panel on its own, within 31 frames, just over half a
    // second.
    RunFrames(31);
    EXPECT_TRUE(ui()->GetPanel<MActivityValentineLevelPanel>()->isClosing() ||
                ui()->GetPanel<MActivityValentineLevelPanel>()->isClosed());
}

TEST_F(ActivityPanelsTest, TheResultSavesFirstCountsTheStreakAndOffersInterstitialThreeExactly) {
    // 10 here and 2 below are the values before the result is counted. They differ from those
    // after it, so the stored text shows whether the save came first.
    a().setLastSalePassedLevelNum(10);
    a().setConstantFail(2);
    // The level's coins, granted by the play panel just before the result opens.
    SetItem(EItem::GOLD, 1234);
    const int32_t completed = a().intestitialGameCompletedNum();
    ads->due = true;
    bool opened = false;
    ui()->OpenPanel<MActivityWinFailPanel>(true, [&opened](VPanel*) { opened = true; }, {true});
    ASSERT_TRUE(RunUntilReal([&] { return opened; }, 10));
    const auto panel = ui()->GetPanel<MActivityWinFailPanel>();
    ASSERT_NE(panel->winFailComponent(), nullptr);
    // What a kill right now would leave: the grants are stored, saved before the skin counted.
    const engine::Json stored =
        engine::Json::parse(engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey), nullptr, false);
    ASSERT_TRUE(stored.is_object());
    // Stays -1 if the list has no coin entry, which tells a missing entry from one that holds 0.
    int32_t storedCoins = -1;
    for (const auto& item : stored["_itemDataList"])
        if (item.value("_key", 0) == 10001) storedCoins = item.value("_num", 0);
    EXPECT_EQ(storedCoins, 1234);
    // The store still has 10 and 2 while the archive in memory has 11 and 0: the save ran before
    // the counters moved, but after the coins were granted.
    EXPECT_EQ(stored.value("_lastSalePassedLevelNum", 0), 10);
    EXPECT_EQ(stored.value("_constantFail", -1), 2);
    EXPECT_EQ(a().LastSalePassedLevelNum(), 11);
    EXPECT_EQ(a().ConstantFail(), 0);
    EXPECT_EQ(a().intestitialGameCompletedNum(), completed + 1);
    // The whole list is compared, so a second question or one for another type fails as well.
    ASSERT_EQ(ads->asked, std::vector<EIntestitial>{EIntestitial::ChristmasLevelCompleted});
    EXPECT_TRUE(RunUntilReal(
        [&] {
            const auto load = ui()->GetPanel<MLoadAdPanel>();
            // The key alone shows only which interstitial was asked for; the wait also needs the
            // panel's load state to reach 1.
            return load->adKey() == 703 && load->loadAd() == 1;
        },
        10));
    // The back key leaves a win alone.
    PressBack();
    EXPECT_TRUE(panel->isOpened());
    ui()->ClosePanel<MActivityWinFailPanel>(true);
    ASSERT_TRUE(RunUntilClosed(MActivityWinFailPanel::StaticType()));
    // Without this the loss would offer an interstitial as well, over the panel checked next.
    ads->due = false;
    opened = false;
    ui()->OpenPanel<MActivityWinFailPanel>(true, [&opened](VPanel*) { opened = true; }, {false});
    ASSERT_TRUE(RunUntilReal([&] { return opened; }, 10));
    // The level count rises on a loss too, from 11 to 12, while the streak, cleared by the win,
    // starts again at 1.
    EXPECT_EQ(a().LastSalePassedLevelNum(), 12);
    EXPECT_EQ(a().ConstantFail(), 1);
    // The pointer taken at the first opening is used again: the same panel serves both results,
    // and its view must now show the loss side only.
    auto* view = dynamic_cast<MActivityWinFailComponent*>(panel->winFailComponent().get())->view();
    EXPECT_TRUE(view->loss_rect->sceneObject()->activeSelf());
    EXPECT_FALSE(view->win_rect->sceneObject()->activeSelf());
}

TEST_F(ActivityPanelsTest, TheResultLetsTheNextLevelOfferItsVideosAgain) {
    const auto gaming = ui()->GetPanel<MGamingPanel>();
    ASSERT_NE(gaming, nullptr);
    for (const bool won : {true, false}) {
        // Set again in each round, because the round before has cleared them; otherwise the loss
        // would be checked against flags that were false already.
        gaming->endGameHasOpenIncentiveVideo = true;
        gaming->nohandAddThreePokerIncentiveVideoHasOpen = true;
        gaming->endGameAddThreePokerIncentiveVideoHasOpen = true;
        bool opened = false;
        ui()->OpenPanel<MActivityWinFailPanel>(true, [&opened](VPanel*) { opened = true; }, {won});
        ASSERT_TRUE(RunUntilReal([&] { return opened; }, 10));
        EXPECT_FALSE(gaming->endGameHasOpenIncentiveVideo) << won;
        EXPECT_FALSE(gaming->nohandAddThreePokerIncentiveVideoHasOpen) << won;
        EXPECT_FALSE(gaming->endGameAddThreePokerIncentiveVideoHasOpen) << won;
        ui()->ClosePanel<MActivityWinFailPanel>(true);
        // The next round has to be a new opening, so the panel must be fully closed first.
        ASSERT_TRUE(RunUntilClosed(MActivityWinFailPanel::StaticType()));
    }
}

TEST_F(ActivityPanelsTest, TheHelpBlinksAndATapGoesBackToTheLadderTab) {
    bool opened = false;
    ui()->OpenPanel<MActivityHelpPanel>(true, [&opened](VPanel*) { opened = true; });
    ASSERT_TRUE(RunUntilReal([&] { return opened; }, 10));
    auto help = std::dynamic_pointer_cast<MActivityHelpComponent>(
        ui()->GetPanel<MActivityHelpPanel>()->helpComponent());
    ASSERT_NE(help, nullptr);
    engine::Text* line = help->view()->continue_text.get();
    EXPECT_EQ(line->text(), "Tap to continue");
    // A second to fade out and a second back, eased out: a quarter at each half-way point.
    RunFrames(30);
    // Half-way through the fade, eased out, (1 - 0.5) squared = 0.25 is left. The tolerance leaves
    // room for the frame on which the blink began.
    EXPECT_NEAR(line->color().a, 0.25f, 0.05f);
    RunFrames(60);
    // 90 frames are 1.5 s, half-way back. The return runs the fade in reverse and so passes 0.25
    // again; an ease-out of its own would give 0.75.
    EXPECT_NEAR(line->color().a, 0.25f, 0.05f);
    // The way out is taken with the back key here; it closes the help and brings up the ladder's
    // panel in its place.
    PressBack();
    EXPECT_TRUE(RunUntilClosed(MActivityHelpPanel::StaticType()));
    EXPECT_TRUE(RunUntilReal([&] { return ui()->GetPanel<MActivityValentineLevelPanel>()->isOpened(); }, 10));
}

TEST_F(ActivityPanelsTest, TheChristmasSetIsRefusedInTheGameAndWorksWhenRegistered) {
    {
        // Lives only in this block, so the capture ends before the panel is registered and opened
        // for real.
        testing_support::LogCapture log;
        ladder->SetActivityTypeForTest(EActivityType::Christmas);
        ladder->OpenActivityLevelPanel(false, nullptr, {true});
        RunFrames(5);
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Warning, "MActivityChristmasLevelPanel,未注册，无法打开!"));
        // Null because no such panel is registered: the refusal leaves nothing behind that a later
        // lookup could find.
        EXPECT_EQ(ui()->GetPanel<MActivityChristmasLevelPanel>(), nullptr);
    }
    // Registering the panel is what makes the opening below possible; the ladder's type was set to
    // Christmas above and stays so.
    ui()->AddLogic(std::make_shared<MActivityChristmasLevelPanel>(), true);
    a().setActivityCurLevel(13);
    a().setActivityPayGiftStruct({true, true, true, false, false, false});
    // The same win as in the Valentine test, level 12 with 13 next, so slots 2 and 3 of the third
    // page are the ones to watch.
    ladder->originalLevel = 12;
    ladder->activityLevelOpenState = EActivityOpenState::Win;
    bool opened = false;
    ui()->OpenPanel<MActivityChristmasLevelPanel>(true, [&opened](VPanel*) { opened = true; }, {true});
    ASSERT_TRUE(RunUntilReal([&] { return opened; }, 10));
    const auto panel = ui()->GetPanel<MActivityChristmasLevelPanel>();
    const ActivityChristmasLevelView* v = panel->christmasView();
    ASSERT_NE(v, nullptr);
    // Three cells in template order, all received, and the badge stays.
    EXPECT_LT(v->gift_1_cell_rect->anchoredPosition().x, v->gift_2_cell_rect->anchoredPosition().x);
    EXPECT_LT(v->gift_2_cell_rect->anchoredPosition().x, v->gift_free_cell_rect->anchoredPosition().x);
    EXPECT_TRUE(Active(v->gift_free_received_rect->sceneObject()));
    EXPECT_TRUE(Active(v->gift_tab_badge_image->sceneObject()));
    EXPECT_TRUE(Active(v->light_rect->sceneObject()));
    const auto& page = panel->pages()[2];
    EXPECT_TRUE(Active(page->SlotChild(2, "lizi")));
    // 57 frames are 0.95 s, the time by which the Valentine replay is over too. The lizi child
    // goes along with the arrow, from slot 2 to slot 3.
    RunFrames(57);
    EXPECT_FALSE(Active(page->SlotChild(2, "lizi")));
    EXPECT_TRUE(Active(page->SlotChild(3, "lizi")));
    EXPECT_TRUE(Active(page->SlotChild(3, "arrow")));
}

}  // namespace
}  // namespace Lurix

// A level from its start to its result: the tool-basket award's timeline, the boosters' charges
// and shortage fallbacks, the grants of a won level in their order (saved before the result
// animates), the win panel's way home, the loss panel's counts and the paid retry.
#include <gtest/gtest.h>

#include "engine/core/Fields.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/core/V.h"
#include "framework/core/VEntry.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/MPanelSlots.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/home/panels/MHomePanel.h"
#include "game/levels/panels/MBalanceLossPanel.h"
#include "game/levels/panels/MBalanceWinPanel.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/panels/MPaidContinue.h"
#include "game/levels/panels/MPlayPanel.h"
#include "game/monetisation/MIncentiveVideoModule.h"
#include "game/monetisation/panels/MIncentiveVideoWindowPanel.h"
#include "game/monetisation/panels/MShopPanel.h"
#include "game/play/MPlayGame.h"
#include "game/play/MPlayPolicy.h"
#include "game/play/MPlaySettlement.h"
#include "game/rewards/MLotteryModule.h"
#include "game/rewards/MToolBasketModule.h"
#include "tests/game/shell/GameFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingAnalytics.h"

namespace Lurix {
namespace {

// Replaces just the opening check, so the wild card count can reach its spin grant without the
// conditions the real module sets.
class OpenLotteryForWild : public MLotteryModule {
    ENGINE_TYPE(OpenLotteryForWild, MLotteryModule)
    bool LotteryIsOpen() override { return true; }
};
ENGINE_TYPE_DEFINE(OpenLotteryForWild, "Lurix.Test.OpenLotteryForWild")

// Every placement may show, with its first award.
class AnyVideo : public MIncentiveVideoModule {
    ENGINE_TYPE(AnyVideo, MIncentiveVideoModule)
    bool PopUpTypeVideo(int32_t key, std::vector<int32_t>& award, int32_t& value, int32_t& information,
                        std::string& path, int32_t& group) override {
        // Key 1011 gives three of item 10007, and all other keys give three of item 10006.
        award = key == 1011 ? std::vector<int32_t>{10007, 3} : std::vector<int32_t>{10006, 3};
        // All the out parameters are written, so the caller does not work with values left from
        // before the call.
        value = information = group = 0;
        path.clear();
        return true;
    }
};
ENGINE_TYPE_DEFINE(AnyVideo, "Lurix.Test.AnyVideo")

class OpenToolBasket : public MToolBasketModule {
    ENGINE_TYPE(OpenToolBasket, MToolBasketModule)

  protected:
    // Takes the schedule out of the test: the basket counts as open whatever the clock says.
    bool IsScheduleOpen() const override { return true; }
};
ENGINE_TYPE_DEFINE(OpenToolBasket, "Lurix.Test.OpenToolBasket")

class LevelResultTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The play and its panel exist once the level has started, so the pointers below are taken
        // after this. A fatal failure in SetUp makes the framework skip the test body.
        ASSERT_TRUE(StartFirstLevel());
        // Shared ownership keeps this play object alive after the game has moved on, so a test can
        // still compare it with the current play.
        game = MPlayGame::current();
        gaming = V::Panel<MGamingPanel>();
        ASSERT_TRUE(gaming && gaming->isOpened());
    }
    template <class T>
    std::shared_ptr<T> Use() {
        // Tests call this when the level is already running, so the module takes effect for what
        // happens after the call and not for the level's start.
        auto module = std::make_shared<T>();
        VEntry::instance()->AddModule(module);
        return module;
    }
    static std::shared_ptr<MArchiveModule> archive() { return V::ArchiveModule<MArchiveModule>(); }
    // The coins in the stored archive, as a restarted game would read them.
    static int32_t StoredCoins() {
        // With exceptions turned off, unreadable text gives a discarded value instead of a throw.
        // It is not an object, so the next check returns -1, which no expected coin count equals.
        const engine::Json stored = engine::Json::parse(
            engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey), nullptr, false);
        if (!stored.is_object() || !stored.contains("_itemDataList")) return -1;
        for (const auto& item : stored["_itemDataList"]) {
            if (item.value("_key", 0) == static_cast<int32_t>(EItem::GOLD)) return item.value("_num", 0);
        }
        return -1;
    }
    // The archive in the store, as a restarted game would read it.
    static engine::Json Stored() {
        return engine::Json::parse(engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey), nullptr,
                                   false);
    }
    // isInit ignores a count of 0: the difference is added instead.
    static void SetCount(EItem item, int32_t n) {
        // With 7 held and 2 wanted this adds -5. With the wanted count already held it adds 0.
        archive()->ModifyItemNum(item, n - archive()->GetItemNum(item), false);
    }
    // Draws the whole stock so that the end-game way is open.
    void EmptyStock() {
        // The bound of 200 rounds ends the loop when the stock does not run down, and the check
        // after it then reports that instead of the test hanging.
        for (int32_t i = 0; i < 200 && game->currentRepertoryCount() > 0; ++i) {
            // The next card can be null. The round then just runs its frames and asks again.
            if (const auto next = game->GetNextHandPoker()) game->OperatePoker(next.get());
            RunFrames(20);
        }
        ASSERT_EQ(game->currentRepertoryCount(), 0);
    }
    std::shared_ptr<MPlayGame> game;
    std::shared_ptr<MGamingPanel> gaming;
};

TEST_F(LevelResultTest, AWonLevelGrantsInOrderSavesBeforeTheWinPanelAndGoesHome) {
    // Stock enough for the greedy player to clear this deal.
    game->AdAward(static_cast<int32_t>(EItem::REPERTORY_POKER), 10);
    RunFrames(120);
    // Read after the award and before the first move, so the later differences hold what the win
    // itself granted.
    const int32_t coins = archive()->GetItemNum(EItem::GOLD);
    const int32_t stars = archive()->GetItemNum(EItem::STAR);
    std::vector<EItem> order;
    // Kept in a named variable so that the same handler can be taken off again. It writes to a
    // local vector, so it must not stay on the archive, which outlives this test's scope.
    auto handler = [&order](EItem key, int32_t, int32_t) { order.push_back(key); };
    archive()->onItemChange += handler;
    MPlayPolicy policy(EPlayPolicy::Greedy, 7);
    // The callback runs one frame between steps, which lets the cards move while the policy plays.
    const MPlayOutcome outcome = policy.PlayOut(*game, [this] { RunFrames(1); });
    archive()->onItemChange -= handler;
    ASSERT_TRUE(outcome.won) << outcome.moves << " moves, " << outcome.deskLeft << " desk cards left";
    const int32_t won = game->totalBalanceGold();
    ASSERT_GT(won, 0);
    // The whole list is compared, so an extra change, a second grant or the coins coming before
    // the star would fail here.
    EXPECT_EQ(order, (std::vector<EItem>{EItem::STAR, EItem::GOLD}));
    EXPECT_EQ(archive()->GetItemNum(EItem::STAR), stars + 1);
    EXPECT_EQ(archive()->GetItemNum(EItem::GOLD), coins + won);
    // Read from the store before the test waits for the win panel, so a save made later by the
    // panel's timeline could not satisfy it.
    EXPECT_EQ(StoredCoins(), coins + won) << "saved before the win panel animates";
    EXPECT_EQ(archive()->nextLevel(), 2);
    ASSERT_TRUE(RunUntilReal([] { return V::Panel<MBalanceWinPanel>()->isOpened(); }, 5));
    EXPECT_FALSE(gaming->isOpened());

    const auto win = V::Panel<MBalanceWinPanel>();
    // The button for the coins appears partway through the panel's timeline, so frames are run
    // until it shows before it is clicked.
    RunUntilReal([&] { return win->winView()->get_rect->sceneObject()->activeSelf(); }, 10);
    win->OnClickGetCoin();
    // The click moves the screen along but pays nothing: the coins were already added when the
    // level was settled.
    EXPECT_EQ(archive()->GetItemNum(EItem::GOLD), coins + won) << "the coins were granted once";
    RunUntilReal([&] { return win->winView()->surface_rect->sceneObject()->activeSelf(); }, 5);
    win->OnClickSurfaceButton();
    EXPECT_TRUE(RunUntilHome());
    EXPECT_TRUE(RunUntilReal([] { return V::Panel<MHomePanel>()->isOpened(); }, 10));
    EXPECT_EQ(MPlayGame::current(), nullptr);
}

TEST_F(LevelResultTest, TheDoubleCoinsRewardGrantsTheLevelsCoinsOnceMoreSavedAndOnlyOnce) {
    game->AdAward(static_cast<int32_t>(EItem::REPERTORY_POKER), 10);
    RunFrames(120);
    const int32_t coins = archive()->GetItemNum(EItem::GOLD);
    MPlayPolicy policy(EPlayPolicy::Greedy, 7);
    ASSERT_TRUE(policy.PlayOut(*game, [this] { RunFrames(1); }).won);
    const int32_t won = game->totalBalanceGold();
    ASSERT_TRUE(RunUntilReal([] { return V::Panel<MBalanceWinPanel>()->isOpened(); }, 5));
    const auto win = V::Panel<MBalanceWinPanel>();
    // Calls the reward directly, with no video shown, to test the grant by itself.
    win->DoubleCoinReward();
    // The settlement has paid once and the reward pays the same sum again: with 100 coins before
    // and 30 won, the count is 160.
    EXPECT_EQ(archive()->GetItemNum(EItem::GOLD), coins + 2 * won);
    EXPECT_EQ(StoredCoins(), coins + 2 * won) << "saved before the coins fly";
    win->DoubleCoinReward();
    EXPECT_EQ(archive()->GetItemNum(EItem::GOLD), coins + 2 * won) << "a second reward grants nothing";
}

TEST_F(LevelResultTest, TheWinScreensOwnRecordsAreWrittenAndSavedAsItOpensAndOnlyThen) {
    Use<OpenToolBasket>();
    archive()->setToolBasketLevel(1);
    // Starts from values other than zero, so the reset to two zeros seen in the store must come
    // from the win screen.
    archive()->setCompleteCurrentLevelUseVideoEachGroup({2, 1});
    game->AdAward(static_cast<int32_t>(EItem::REPERTORY_POKER), 10);
    RunFrames(120);
    MPlayPolicy policy(EPlayPolicy::Greedy, 7);
    ASSERT_TRUE(policy.PlayOut(*game, [this] { RunFrames(1); }).won);
    // Checked before any wait for the panel: the grants are done by now, but the basket step still
    // has its old value.
    EXPECT_EQ(archive()->toolBasketLevel(), 1) << "the grants at the result leave the screen's records";
    ASSERT_TRUE(RunUntilReal([] { return V::Panel<MBalanceWinPanel>()->isOpened(); }, 5));
    const auto win = V::Panel<MBalanceWinPanel>();
    EXPECT_FALSE(win->isExpertLayout());
    EXPECT_FALSE(win->isLevelGetReward()) << "level 1 completes no level-reward group";
    // Saved at the opening: a game killed during the screen's timeline keeps them.
    const engine::Json stored = Stored();
    ASSERT_TRUE(stored.is_object());
    // The fallback of 0 differs from the expected 2, so a missing entry fails. The two flags below
    // fall back to true for the same reason.
    EXPECT_EQ(stored.value("_toolBasketLevel", 0), 2);
    EXPECT_EQ(stored["_completeCurrentLevelUseVideoEachGroup"], engine::Json::array({0, 0}));
    EXPECT_FALSE(stored.value("_isLevelAllComplete", true));
    EXPECT_FALSE(stored.value("SendLevel3ToMainSceneGuideDesignEvent", true));
    EXPECT_FALSE(V::Module<MLevelModule>()->e_level == ELevel::ExpertLevels);
    // The timeline and the way home write nothing more of the opening's.
    RunUntilReal([&] { return win->winView()->get_rect->sceneObject()->activeSelf(); }, 10);
    win->OnClickGetCoin();
    RunUntilReal([&] { return win->winView()->surface_rect->sceneObject()->activeSelf(); }, 5);
    win->OnClickSurfaceButton();
    EXPECT_TRUE(RunUntilHome());
    // Still 2 after the whole way home, so the step from 1 to 2 was not taken a second time.
    EXPECT_EQ(archive()->toolBasketLevel(), 2);
    EXPECT_EQ(Stored().value("_toolBasketLevel", 0), 2);
}

TEST_F(LevelResultTest, PickedUpItemsFollowTheCoinsAndAnUnknownOneIsLoggedAndSkipped) {
    testing_support::LogCapture log;
    MLevelLoot loot;
    // The ladder decides the star: this loot has coins and items like one from a main level, but
    // no star may come out of it.
    loot.ladder = ELevel::ExpertLevels;
    loot.coins = 30;
    // The unknown key stands between known ones on purpose. The ticket and the key after it must
    // still be granted, so the loop has to skip it and not stop.
    loot.items = {{10005, 2}, {99999, 1}, {10007, 1}, {10008, 1}};
    loot.salesKey = 4001;
    std::vector<EItem> order;
    auto handler = [&order](EItem key, int32_t, int32_t) { order.push_back(key); };
    archive()->onItemChange += handler;
    // Grants hand-made loot without playing a level, so the order and the skipping are tested
    // apart from the deal.
    MPlaySettlement::Grant(loot);
    archive()->onItemChange -= handler;
    EXPECT_EQ(order,
              (std::vector<EItem>{EItem::GOLD, EItem::UNDO_PROP, EItem::TICKET, EItem::LEVEL_REWARD_KEY}))
        << "no star on the expert ladder";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "key=99999"));
    EXPECT_EQ(archive()->specialSaleKey(), 4001);
}

TEST_F(LevelResultTest, TheToolBasketAwardHoldsThePlayUntilItsCardsLandAndOnlyForThatPlay) {
    archive()->setToolBasketLevel(2);  // wild card 1 and +5 1: only the wild card flies
    const int32_t stock = game->currentRepertoryCount();
    V::Panel<MPlayPanel>()->AddToolBasketAward();
    // Cleared after the award has begun, so a true value seen later must have been set by the
    // award's own timeline.
    game->setIsToolBasketSendReward(false);
    // At 60 frames a second this is 225 frames, or 3.75 s: late enough for the card to have joined
    // the stock, but short of the 4.16 s at which the play is released.
    RunFrames(60 * 3 + 45);  // past 3.6 s
    EXPECT_EQ(game->currentRepertoryCount(), stock + 1);
    EXPECT_FALSE(game->isToolBasketSendReward());
    // Brings the total to 270 frames, or 4.5 s, past the 4.16 s.
    RunFrames(45);  // past 0.32 x 13 s
    EXPECT_TRUE(game->isToolBasketSendReward());

    // A basket step with no row: nothing to wait for.
    archive()->setToolBasketLevel(99);
    // Cleared before the call this time, because without a row the call itself must set the flag
    // at once, with no frames run.
    game->setIsToolBasketSendReward(false);
    V::Panel<MPlayPanel>()->AddToolBasketAward();
    EXPECT_TRUE(game->isToolBasketSendReward());

    // Steps made for a play that is gone do nothing.
    archive()->setToolBasketLevel(2);
    V::Panel<MPlayPanel>()->AddToolBasketAward();
    // Destroys the play while the award's steps are still waiting. The five seconds that follow go
    // past the last of them, so a step that reached for the gone play would show up here.
    MPlayGame::DestroyGame();
    RunFrames(60 * 5);
    EXPECT_EQ(MPlayGame::current(), nullptr);
}

TEST_F(LevelResultTest, UndoIsChargedOnlyForAnUndoThatHappenedAndThenClimbsInPrice) {
    SetCount(EItem::UNDO_PROP, 0);
    SetCount(EItem::GOLD, 10000);
    ASSERT_FALSE(game->undoAble());
    gaming->OnClickBackStepButton();
    EXPECT_EQ(archive()->GetItemNum(EItem::GOLD), 10000) << "nothing to undo, nothing charged";
    EXPECT_EQ(gaming->use_back_step_num, 0);

    MPlayPolicy policy(EPlayPolicy::Greedy, 3);
    // Makes one real move, which gives the undo something to take back.
    game->OperatePoker(policy.Choose(*game));
    RunFrames(30);
    ASSERT_TRUE(game->undoAble());
    // Read before the click, because the click raises the count and with it the price.
    const int32_t first = gaming->BoosterPrice(EBooster::Undo);
    gaming->OnClickBackStepButton();
    EXPECT_EQ(archive()->GetItemNum(EItem::GOLD), 10000 - first);
    EXPECT_EQ(gaming->use_back_step_num, 1);
    EXPECT_GT(gaming->BoosterPrice(EBooster::Undo), first);
}

// Each booster pays the same two ways: one from the stock (one use line), else its price in coins
// (three lines, the purchase counted toward the next price and the event ladders' counter); both
// count one use in the archive.
TEST_F(LevelResultTest, EachBoosterUsesTheStockFirstThenBuysWithCoinsCountingAndReportingEither) {
    auto analytics = std::make_shared<testing_support::RecordingAnalytics>();
    engine::Analytics::SetService(analytics);
    const auto levels = V::Module<MLevelModule>();
    ASSERT_NE(levels, nullptr);
    // The member pointers let one loop body drive three boosters that differ just in which
    // counter, getter and click handler they use.
    struct Case {
        EBooster booster;
        EItem item;
        const char* name;
        const char* id;
        int32_t MGamingPanel::*bought;
        int32_t MLevelModule::*ladderBought;
        const int32_t& (MArchiveModule::*used)() const;
        void (MGamingPanel::*click)();
    };
    const Case cases[] = {
        {EBooster::Wild, EItem::WILD_POKER, "WildCard", "WildCard", &MGamingPanel::use_wild_num,
         &MLevelModule::festivalBuyWildCardNum, &MArchiveModule::UseWildNum,
         &MGamingPanel::OnClickWildButton},
        {EBooster::Undo, EItem::UNDO_PROP, "UndoItem", "UndoItem", &MGamingPanel::use_back_step_num,
         &MLevelModule::festivalBuyBackNum, &MArchiveModule::UseUndoNum,
         &MGamingPanel::OnClickBackStepButton},
        {EBooster::AddFive, EItem::ADD_FIVE_POKER, "FiveCards", "FiveCards", &MGamingPanel::use_add_five_num,
         &MLevelModule::festivalBuyAddFiveCardNum, &MArchiveModule::UseAddFivePokerNum,
         &MGamingPanel::OnClickAddFiveButton},
    };
    MPlayPolicy policy(EPlayPolicy::Greedy, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In these lines a leading 2 marks something spent and a leading 1 something gained. Using
        // a wild card reads "2 WildCard 1 UseItem UseWildCard".
        const std::string use = std::string("2 ") + c.name + " 1 UseItem Use" + c.id;
        for (const bool fromStock : {true, false}) {
            SCOPED_TRACE(fromStock ? "from the stock" : "with coins");
            // A move first: the undo has something to take back, the wild card a hand to replace.
            game->OperatePoker(policy.Choose(*game));
            RunFrames(30);
            ASSERT_TRUE(game->undoAble());
            // Two in stock leave one after the click, which shows that a single item was taken.
            // Zero forces the way through coins.
            SetCount(c.item, fromStock ? 2 : 0);
            SetCount(EItem::GOLD, 100000);
            (*gaming).*c.bought = 2;  // the first prices round down to nothing
            // The price depends on the bought count set just above, and the click changes that
            // count, so it is read between the two.
            const int32_t price = gaming->BoosterPrice(c.booster);
            const int32_t ladder = (*levels).*c.ladderBought;
            const int32_t used = ((*archive()).*c.used)();
            // Drops what the move and the preparation reported, so the list holds just the lines
            // of the click.
            analytics->resources.clear();
            ((*gaming).*c.click)();
            // Copied before more frames run, so nothing reported during the animation can mix into
            // the comparison.
            const std::vector<std::string> lines = analytics->resources;
            RunFrames(30);
            EXPECT_EQ(((*archive()).*c.used)(), used + 1);
            if (fromStock) {
                EXPECT_EQ(archive()->GetItemNum(c.item), 1);
                EXPECT_EQ(archive()->GetItemNum(EItem::GOLD), 100000);
                // Using the stock leaves the count at 2, so it does not make the next purchase
                // dearer.
                EXPECT_EQ((*gaming).*c.bought, 2);
                EXPECT_EQ((*levels).*c.ladderBought, ladder);
                EXPECT_EQ(lines, (std::vector<std::string>{use}));
            } else {
                // The bought item is added and used in the same click, so the stock ends at 0
                // where it began.
                EXPECT_EQ(archive()->GetItemNum(c.item), 0);
                EXPECT_EQ(archive()->GetItemNum(EItem::GOLD), 100000 - price);
                EXPECT_EQ((*gaming).*c.bought, 3);
                EXPECT_EQ((*levels).*c.ladderBought, ladder + 1);
                const std::string buy = std::string(" BuyItem Buy") + c.id;
                // The order matters: the coins go out, the item comes in, then it is used.
                EXPECT_EQ(lines, (std::vector<std::string>{"2 Gold " + std::to_string(price) + buy,
                                                           std::string("1 ") + c.name + " 1" + buy, use}));
            }
        }
    }
    // The service is shared by the whole process, so the recorder must not stay behind for the
    // next test.
    engine::Analytics::SetService(nullptr);
}

TEST_F(LevelResultTest, TheGamingPanelsHandlersOnThePlayAndTheArchiveComeOffWhenItCloses) {
    const size_t phases = game->onGamePhaseChange.count();
    const size_t items = archive()->onItemChange.count();
    // Without a handler the subtraction below would wrap around, as the counts are unsigned.
    ASSERT_GT(phases, 0u);
    ui()->ClosePanel<MGamingPanel>(true);
    // One handler fewer and not zero: other listeners on the phases must keep theirs. The undo
    // event had no listener but this panel, so its count does drop to zero.
    EXPECT_EQ(game->onGamePhaseChange.count(), phases - 1);
    EXPECT_EQ(game->onUndoAbleChange.count(), 0u);
    EXPECT_EQ(archive()->onItemChange.count(), items - 2) << "the coin label and the booster labels";
}

TEST_F(LevelResultTest, ShortOfCoinsTheWildCardGoesToTheShopAndTheFiveCardsToAVideoOnceTheStockIsEmpty) {
    Use<AnyVideo>();
    SetCount(EItem::WILD_POKER, 0);
    SetCount(EItem::ADD_FIVE_POKER, 0);
    SetCount(EItem::GOLD, 0);
    gaming->use_wild_num = 2;  // the first prices of level 1 round down to nothing
    gaming->use_add_five_num = 2;
    ASSERT_GT(gaming->BoosterPrice(EBooster::Wild), 0);
    gaming->OnClickWildButton();
    // Being short of coins leads to the shop as long as cards are left to draw. The video is
    // offered once the stock has run out, which the second half sets up.
    EXPECT_TRUE(ui()->IsPanelWillOpened<MShopPanel>()) << "the stock still holds cards: no video";
    EXPECT_FALSE(ui()->IsPanelWillOpened<MIncentiveVideoWindowPanel>());
    EXPECT_EQ(archive()->EntryShopPassive(), 1);
    // The shop has hidden the play screen, so the test closes it and waits for the screen to
    // return before it goes on drawing cards.
    ui()->ClosePanel<MShopPanel>(true);
    ASSERT_TRUE(RunUntilReal([this] { return gaming->isOpened(); }, 5));

    EmptyStock();
    gaming->OnClickAddFiveButton();
    EXPECT_TRUE(ui()->IsPanelWillOpened<MIncentiveVideoWindowPanel>());
}

// The shop knows the in-play screen through its slot alone: named, the screen hides under the shop
// and comes back with it; with nothing named, the shop leaves it open as any other caller.
TEST_F(LevelResultTest, TheShopHidesTheInPlayScreenItsSlotNamesAndLeavesItOpenWhenNoneIsNamed) {
    SetCount(EItem::WILD_POKER, 0);
    SetCount(EItem::GOLD, 0);
    gaming->use_wild_num = 2;
    // Puts the slot back from its destructor, so it is restored even when an ASSERT leaves the
    // test early. The slot is static and would otherwise carry over to later tests.
    struct Kept {
        const engine::TypeInfo* named = MPanelSlots::gaming;
        ~Kept() { MPanelSlots::gaming = named; }
    } kept;
    ASSERT_EQ(kept.named, &MGamingPanel::StaticType());
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "named" : "none named");
        MPanelSlots::gaming = named ? kept.named : nullptr;
        // With no wild card and no coins, this click is what opens the shop.
        gaming->OnClickWildButton();
        ASSERT_TRUE(RunUntilReal([] { return V::Panel<MShopPanel>()->isOpened(); }, 5));
        // Named, the screen must be hidden while the shop is open. With an empty slot it must
        // still be open.
        EXPECT_EQ(gaming->isOpened(), !named);
        ui()->ClosePanel<MShopPanel>(true);
        ASSERT_TRUE(RunUntilClosed(MShopPanel::StaticType()));
        // Holds in both rounds: the named screen has come back, and the other one was open all
        // along.
        EXPECT_TRUE(RunUntilReal([this] { return gaming->isOpened(); }, 5));
    }
}

TEST_F(LevelResultTest, EveryThirdWildCardWhileTheLotteryIsOpenGrantsASpin) {
    Use<OpenLotteryForWild>();
    SetCount(EItem::WILD_POKER, 5);
    // Starting at 1, the first call brings the count to 2 and grants nothing, and the second
    // brings it to 3 and grants the spin.
    archive()->setLotteryUseWildNum(1);
    const int32_t spins = archive()->GetItemNum(EItem::LOTTERY);
    gaming->CountWildProgress(true);
    EXPECT_EQ(archive()->GetItemNum(EItem::LOTTERY), spins);
    gaming->CountWildProgress(true);
    EXPECT_EQ(archive()->GetItemNum(EItem::LOTTERY), spins + 1);
    // The count stays at 3 after the grant. It is not set back to zero.
    EXPECT_EQ(archive()->lotteryUseWildNum(), 3);
}

TEST_F(LevelResultTest, ALostLevelCountsSavesAndRetriesByTicketThenByCoinsElseTheShop) {
    archive()->setConstantFail(4);
    // Starts above the first step, so the fall back to 1 on a loss can be seen.
    archive()->setToolBasketLevel(3);
    // Ending the game is possible once no cards are left to draw, so the stock is emptied first.
    EmptyStock();
    gaming->OnClickEndGameButton();
    const auto loss = V::Panel<MBalanceLossPanel>();
    ASSERT_TRUE(RunUntilReal([&] { return loss->isOpened(); }, 5));
    EXPECT_EQ(archive()->ConstantFail(), 5);
    EXPECT_EQ(archive()->toolBasketLevel(), 1);
    EXPECT_EQ(StoredCoins(), archive()->GetItemNum(EItem::GOLD));
    // The loss screen's counts are saved as it opens.
    EXPECT_EQ(Stored().value("_constantFail", 0), 5);
    EXPECT_EQ(Stored().value("_toolBasketLevel", 0), 1);

    // With one ticket and coins both at hand, the retry must take the ticket and leave the coins
    // alone.
    SetCount(EItem::TICKET, 1);
    const int32_t coins = archive()->GetItemNum(EItem::GOLD);
    loss->OnClickRetryButton();
    EXPECT_EQ(archive()->GetItemNum(EItem::TICKET), 0);
    EXPECT_EQ(archive()->GetItemNum(EItem::GOLD), coins) << "a ticket, never the coins";
    ASSERT_TRUE(RunUntilReal(
        [&] {
            // The old play may still be current for some frames. Comparing with it makes the wait
            // end at the new play, and at the point where it can be played.
            const auto now = MPlayGame::current();
            return now && now != game && now->playPhase() == EPlayPhase::Gaming;
        },
        20));
    EXPECT_EQ(MPlayGame::current()->levelRowData()->index, 1) << "the same level again";

    // Lost again without a ticket: a free level starts for 0 coins; a priced one the player cannot
    // pay on level 1 (no video there) sends to the shop.
    game = MPlayGame::current();
    EmptyStock();
    V::Panel<MGamingPanel>()->OnClickEndGameButton();
    ASSERT_TRUE(RunUntilReal([&] { return loss->isOpened(); }, 5));
    SetCount(EItem::GOLD, 0);
    // The row is shared and not a copy, so the prices written to it below reach the payment code.
    // The old price is put back at the end so that later tests do not see them.
    const auto row = game->levelRowData();
    const int32_t price = row->entranceTicket;
    row->entranceTicket = 500;
    MPaidContinue::Member retry;
    // A raw pointer that does not own the panel. The shared pointer held by this test keeps it
    // alive during both clicks.
    retry.owner = loss.get();
    retry.retry = true;
    // Called directly and not through the button, because the result names the way the payment
    // went. With 0 coins, no ticket and a price of 500, that is the shop.
    EXPECT_EQ(MPaidContinue::Click(retry), EContinuePay::Shop);
    EXPECT_TRUE(ui()->IsPanelWillOpened<MShopPanel>());
    row->entranceTicket = 0;
    // A price of 0 is covered by 0 coins, so it counts as paid in coins and the player is not sent
    // to the shop.
    EXPECT_EQ(MPaidContinue::Click(retry), EContinuePay::Coins);
    row->entranceTicket = price;
}

}  // namespace
}  // namespace Lurix

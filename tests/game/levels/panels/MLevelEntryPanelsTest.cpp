// The screens around a level on a booted game: the entry dialog's payments and fallbacks, the
// refused entry video, the leave dialog's penalties and the level background's choice of scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VPools.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MLevelModule.h"
#include "game/base/MTools.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/base/tables/SceneSheetData.h"
#include "game/home/panels/MHomePanel.h"
#include "game/levels/panels/MChangeLayoutPanel.h"
#include "game/levels/panels/MGameBgPanel.h"
#include "game/levels/panels/MGameEntryPanel.h"
#include "game/levels/panels/MGameExitPanel.h"
#include "game/levels/panels/MPlayPanel.h"
#include "game/levels/panels/MPlayView.h"
#include "game/levels/panels/MProgressLine.h"
#include "game/monetisation/panels/MShopPanel.h"
#include "game/monetisation/tables/SaleSheetData.h"
#include "game/play/MPlayGame.h"
#include "game/play/MPlayPolicy.h"
#include "game/rewards/MLevelRewardModule.h"
#include "game/rewards/panels/MActivityItemComponent.h"
#include "game/rewards/panels/MToolBasketHelpPanel.h"
#include "game/rewards/tables/Level_reward_groupSheetData.h"
#include "game/shell/panels/MLoadingPanel.h"
#include "tests/game/shell/GameFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

// The span of the card centres' y in a layout's source table (its position column "x,y,z").
float LayoutHeight(const std::string& name) {
    // A file that cannot be opened makes the reads below fail, and the span comes out as 0.
    std::ifstream in(std::string(ZUVU_SOURCE_DIR) +
                     "/content/zuvu_config/assets/vbundles/xlsxassets/layout/" + name + ".csv");
    std::string line;
    // The first row holds the column names and is dropped.
    std::getline(in, line);
    // These zeros are only placeholders: the first card replaces both, so a layout lying wholly
    // above or below 0 is still measured from its own cards.
    float low = 0, high = 0;
    bool any = false;
    while (std::getline(in, line)) {
        // Fields: key, layoutID, pokerID, isFront, "covers", value, "x,y,z", ...
        std::vector<std::string> fields(1);
        // Starts afresh on each line, so a quoted field must end on the line where it began.
        bool quoted = false;
        for (const char c : line) {
            // Quotes switch the state and are not stored. A comma inside them is kept as text, so
            // "10,-250,3" arrives as one field and the position stays at index 6.
            if (c == '"') {
                quoted = !quoted;
            } else if (c == ',' && !quoted) {
                fields.emplace_back();
            } else {
                fields.back() += c;
            }
        }
        // Skips blank lines, which give a single empty field, and rows that end before the
        // position column.
        if (fields.size() < 7) continue;
        const std::string& position = fields[6];
        const size_t comma = position.find(',');
        if (comma == std::string::npos) continue;
        // The text after the first comma is "-250,3" for a position of 10,-250,3, and stof stops
        // at the next comma and returns -250. Text that does not start with a number would make it
        // throw.
        const float y = std::stof(position.substr(comma + 1));
        low = any ? std::min(low, y) : y;
        high = any ? std::max(high, y) : y;
        any = true;
    }
    // Measured between card centres, so cards at 310 and -250 give 560. The cards' own height is
    // not included, which does not matter when layouts are compared with each other.
    return high - low;
}

// Boots the whole game to the home screen, then sets the saved progress and items through the
// archive before opening a panel. Tests that change shared table rows or the flag that starts a
// level put them back themselves.
class MLevelEntryPanelsTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
        ASSERT_TRUE(RunUntilHome());
        archive = V::ArchiveModule<MArchiveModule>();
        ASSERT_NE(archive, nullptr);
    }
    // The entry dialog of a main level, opened with these tickets and coins.
    std::shared_ptr<MGameEntryPanel> OpenEntry(int32_t level, int32_t tickets, int32_t coins) {
        // The level and the items are set before the dialog opens, so what it shows at opening
        // already matches them.
        archive->setNextLevel(level);
        // ModifyItemNum takes a change and not a total, so the present number is subtracted: to
        // get from 7 tickets to 2 it is given -5.
        archive->ModifyItemNum(EItem::TICKET, tickets - archive->GetItemNum(EItem::TICKET), false);
        archive->ModifyItemNum(EItem::GOLD, coins - archive->GetItemNum(EItem::GOLD), false);
        // Null tells the caller that the dialog did not open, so each test checks the result
        // before using it.
        if (!OpenAndWait(MGameEntryPanel::StaticType())) return nullptr;
        return V::Panel<MGameEntryPanel>();
    }
    // The row is used without a check, so the level must exist in the table.
    int32_t Price(int32_t level) { return MTools::GetLevelRowByIndex(level)->entranceTicket; }
    std::shared_ptr<MArchiveModule> archive;
};

TEST_F(MLevelEntryPanelsTest, ThePlayButtonTakesATicketTheCoinsOrOffersTheShop) {
    // No shortage sale to offer, so a player short of coins reaches the shop.
    const auto pool = V::Pool<VSheetDataPool>();
    while (const auto sale = pool->GetSheet(SaleSheetData::StaticType(), "")) pool->UnLoadAsset(sale);
    // An empty sheet takes the place of those just unloaded, so a later lookup finds a sheet with
    // no rows to offer.
    ASSERT_NE(
        pool->LoadFromJson({{"type", "Lurix.SaleSheetData"}, {"name", ""}, {"rows", engine::Json::array()}}),
        nullptr);
    // The cases rely on level 1 being free and level 3 having a price. A table change that breaks
    // this stops the test here, before it can fail in a confusing way.
    ASSERT_EQ(Price(1), 0);
    ASSERT_GT(Price(3), 0);
    struct Case {
        const char* name;
        int32_t level, tickets, coins;
        int32_t ticketsAfter, coinsAfter;
        bool enters;
    };
    const int32_t price = Price(3);
    const Case cases[] = {
        {"a free level takes nothing, tickets or not", 1, 2, 50, 2, 50, true},
        {"a ticket pays before coins", 3, 2, 1000, 1, 1000, true},
        {"without a ticket the coins pay", 3, 0, price + 5, 0, 5, true},
        {"one coin short: nothing is taken, the shop opens", 3, 0, price - 1, 0, price - 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The shop visits and the day's entries add up over the cases, so each case compares with
        // its own starting values.
        const int32_t shopVisits = archive->EntryShopPassive();
        const int32_t entries = archive->currentZuvuNoteDailyTaskStruct()._task_data_list[1];
        const auto entry = OpenEntry(c.level, c.tickets, c.coins);
        ASSERT_NE(entry, nullptr);
        auto* view = entry->entryView();
        ASSERT_NE(view, nullptr);
        // The number of tickets falls only when one pays, so the expected result also tells
        // whether the dialog should show its red line. On the free level the 2 tickets stay and
        // the line is hidden.
        const bool byTicket = c.ticketsAfter < c.tickets;
        EXPECT_EQ(view->red_line->sceneObject()->activeSelf(), byTicket);
        EXPECT_EQ(view->v_ticket_text->text(), std::to_string(c.tickets));
        entry->OnClickNextButton();
        if (byTicket) {
            EXPECT_TRUE(entry->paying()) << "both buttons wait for the ticket's flight";
            // A second press during the flight must do nothing. If it paid again, the case with 2
            // tickets would end at 0 and not at 1.
            entry->OnClickNextButton();
            RunUntil([&] { return !entry->paying(); }, 300);
        }
        EXPECT_EQ(archive->GetItemNum(EItem::TICKET), c.ticketsAfter);
        EXPECT_EQ(archive->GetItemNum(EItem::GOLD), c.coinsAfter);
        EXPECT_EQ(V::Module<MLevelModule>()->isGoToGame, c.enters);
        EXPECT_EQ(ui()->IsPanelWillOpened<MGameBgPanel>(), c.enters);
        EXPECT_EQ(ui()->IsPanelWillOpened<MShopPanel>(), !c.enters);
        // Only the case that is short of coins counts as a visit to the shop, and only the others
        // count as an entry of the day.
        EXPECT_EQ(archive->EntryShopPassive(), shopVisits + (c.enters ? 0 : 1));
        EXPECT_EQ(archive->currentZuvuNoteDailyTaskStruct()._task_data_list[1], entries + (c.enters ? 1 : 0))
            << "the day's entries";
        if (!c.enters) {
            // The shop stands in for the home screen the dialog came from: closed, it gives it back.
            const auto shop = ui()->GetPanel<MShopPanel>();
            ASSERT_TRUE(RunUntilReal([&] { return shop->isOpened(); }, 10));
            ui()->ClosePanel<MShopPanel>();
            EXPECT_TRUE(RunUntilReal([] { return ui()->GetPanel<MHomePanel>()->isOpened(); }, 10));
        }
        // Back to the home screen for the next case, without starting the level.
        V::Module<MLevelModule>()->isGoToGame = false;
        // The list covers the panels of both outcomes, so the same clean-up serves a case that
        // entered and one that reached the shop.
        ui()->ClosePanel({&MGameEntryPanel::StaticType(), &MGameBgPanel::StaticType(),
                          &MLoadingPanel::StaticType(), &MShopPanel::StaticType()});
        RunFrames(5);
    }
}

TEST_F(MLevelEntryPanelsTest, ALevelNamingALayoutThePackageLacksIsRefusedBeforeAnythingIsPaid) {
    // This is the table's own row, shared with the dialog, so the change below is seen by the
    // dialog's check.
    const auto row = MTools::GetLevelRowByIndex(3);
    ASSERT_NE(row, nullptr);
    const std::vector<std::string> layouts = row->layout;
    row->layout = {"no_such_layout"};
    testing_support::LogCapture log;
    auto entry = OpenEntry(3, 2, 1000);
    ASSERT_NE(entry, nullptr);
    entry->OnClickNextButton();
    // The real layouts go back before the second press, which has to get past the check that
    // refused the first.
    row->layout = layouts;
    EXPECT_FALSE(entry->paying());
    EXPECT_EQ(archive->GetItemNum(EItem::TICKET), 2);
    EXPECT_FALSE(V::Module<MLevelModule>()->isGoToGame);
    // Exactly one error: the refusal is reported once for the press.
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error, "names layout no_such_layout, which the package does not hold"),
        1);
    // Level 0 means that no paid entry is waiting for its deal.
    EXPECT_EQ(archive->unplayedEntry().level, 0);
    // With its layout the ticket is paid and kept as owed, in the same save, until the deal.
    entry->OnClickNextButton();
    // The ticket is gone right after the press, while its flight is still running, and the owed
    // entry is noted at the same moment. A game that stops during the flight thus still knows what
    // was paid.
    EXPECT_EQ(archive->GetItemNum(EItem::TICKET), 1);
    EXPECT_EQ(archive->unplayedEntry().level, 3);
    EXPECT_EQ(archive->unplayedEntry().item, static_cast<int32_t>(EItem::TICKET));
    RunUntil([&] { return !entry->paying(); }, 300);
    // The flight's end lets the level start, so the flag is taken back to keep the test from going
    // on into play.
    V::Module<MLevelModule>()->isGoToGame = false;
}

TEST_F(MLevelEntryPanelsTest, AnEntryVideoThatPaysAnythingButTicketsGrantsNothing) {
    const auto entry = OpenEntry(3, 0, 0);
    ASSERT_NE(entry, nullptr);
    testing_support::LogCapture log;
    // The reward handler is called directly with an item and a number, so no video has to run.
    entry->OnEntryVideoReward({static_cast<int32_t>(EItem::GOLD), 100});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "incentive_video数据表可能有问题"));
    EXPECT_EQ(archive->GetItemNum(EItem::GOLD), 0);
    EXPECT_FALSE(entry->paying()) << "the buttons stay usable";

    entry->OnEntryVideoReward({static_cast<int32_t>(EItem::TICKET), 2});
    // Both tickets are added at once. The one for the entry is taken later in the flight, so the
    // number reads 2 here and 1 when paying has ended.
    EXPECT_EQ(archive->GetItemNum(EItem::TICKET), 2);
    RunUntil([&] { return !entry->paying(); }, 300);
    EXPECT_EQ(archive->GetItemNum(EItem::TICKET), 1) << "one of the two pays the entry";
    EXPECT_TRUE(V::Module<MLevelModule>()->isGoToGame);
}

TEST_F(MLevelEntryPanelsTest, TheBackgroundFallsBackToThePreviousLevelAndStaysEmptyWithoutEither) {
    const auto bg = V::Panel<MGameBgPanel>();
    ASSERT_NE(bg, nullptr);
    const auto levels = V::Module<MLevelModule>();
    // Levels count from 1, so the number of rows is also the last level's number.
    const int32_t last =
        static_cast<int32_t>(V::SheetData<LevelSheetData>(MDefine::ALL_LEVELS)->rows().size());
    levels->e_level = ELevel::AllLevels;

    archive->setNextLevel(last + 1);
    // One past the end has no row of its own, but the level before it does, and that is the
    // fallback.
    levels->setCorrespondLevel(last + 1);
    bg->GetSceneData();
    ASSERT_NE(bg->sceneData(), nullptr) << "past the ladder's end the last level's scene";
    EXPECT_EQ(bg->sceneData()->key, MTools::GetLevelRowByIndex(last)->sceneID);

    // Capturing starts after the first lookup, so only errors of the second one are counted.
    testing_support::LogCapture log;
    // Neither last + 5 nor last + 4 has a row, so the fallback fails too. The scene found earlier
    // must be cleared, not kept.
    levels->setCorrespondLevel(last + 5);
    bg->GetSceneData();
    EXPECT_EQ(bg->sceneData(), nullptr);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
}

TEST_F(MLevelEntryPanelsTest, QuittingALevelCostsItsPenaltiesAndTheBackKeyNeverQuits) {
    // The start values differ from what quitting leaves behind, so each penalty shows as a change:
    // the fails go from 2 to 3, the sale count from 4 to 5 and both basket levels from 3 back to
    // 1.
    archive->setConstantFail(2);
    archive->setLastSalePassedLevelNum(4);
    archive->setToolBasketLevel(3);
    archive->setToolBasketOriginalLevel(3);
    ASSERT_TRUE(OpenAndWait(MGameExitPanel::StaticType()));
    const auto exit = V::Panel<MGameExitPanel>();
    exit->OnKeydownBackspace();
    RunFrames(30);
    EXPECT_TRUE(exit->isClosed());
    // The back key closes the dialog and leaves the fail count as it was.
    EXPECT_EQ(archive->ConstantFail(), 2);

    ASSERT_TRUE(OpenAndWait(MGameExitPanel::StaticType()));
    V::Module<MLevelModule>()->isGoToGame = false;
    exit->OnClickQuitButton();
    EXPECT_EQ(archive->ConstantFail(), 3);
    EXPECT_EQ(archive->LastSalePassedLevelNum(), 5);
    EXPECT_EQ(archive->toolBasketLevel(), 1);
    EXPECT_EQ(archive->toolBasketOriginalLevel(), 1);
    EXPECT_TRUE(ui()->IsPanelWillOpened<MLoadingPanel>()) << "the way home";
}

// A two-board level entered from the dialog: the first cleared desk shows the banner, and the
// second board is dealt only once the banner has closed.
TEST_F(MLevelEntryPanelsTest, TheSecondBoardIsDealtAfterTheBannerBetweenTheBoards) {
    int32_t level = 21;
    while (MTools::GetLevelRowByIndex(level)->layout.size() < 2) ++level;
    // Stock enough for the greedy player to clear the first desk (the shared row is put back).
    const auto row = MTools::GetLevelRowByIndex(level);
    // The destructor puts the stock back on every way out of the test, including an early return
    // from a failed ASSERT. It holds the row by shared_ptr, so the row is still there at that
    // point, and it must be built before the stock is changed below.
    struct Restore {
        std::shared_ptr<LevelRowData> row;
        int32_t stock;
        ~Restore() { row->operateAbleNums = stock; }
    } restore{row, row->operateAbleNums};
    row->operateAbleNums = 90;
    // No tickets and plenty of coins, so the entry is paid in coins whatever the level costs.
    const auto entry = OpenEntry(level, 0, 100000);
    ASSERT_NE(entry, nullptr);
    entry->OnClickNextButton();
    // The game object may exist before its cards are dealt, so the wait is for the Gaming phase
    // and not just for a current game.
    ASSERT_TRUE(RunUntilReal(
        [] {
            const auto game = MPlayGame::current();
            return game && game->playPhase() == EPlayPhase::Gaming;
        },
        30));
    const auto game = MPlayGame::current();
    const auto banner = V::Panel<MChangeLayoutPanel>();
    std::vector<std::string> seen;
    game->onBoardCleared += [&](int32_t) { seen.push_back("cleared"); };
    // Remembers that the banner was open at some time. Its closed state alone would also be true
    // if it had not appeared at all.
    bool bannerShown = false;
    MPlayPolicy policy(EPlayPolicy::Greedy, 1);
    // The callback moves the game on by one frame for each call, so it sees the banner and the
    // desk change frame by frame while the policy plays.
    policy.PlayOut(*game, [&] {
        RunFrames(1);
        bannerShown = bannerShown || banner->isOpened();
        // A size of 1 means that the first desk is cleared and no verdict is noted yet. The first
        // cards seen on the desk after that belong to the second board, and the single entry added
        // here closes the condition for good.
        if (seen.size() == 1 && game->GetDeskPokerCount() > 0)
            seen.push_back(bannerShown && banner->isClosed() ? "dealt after the banner" : "dealt early");
    });
    EXPECT_TRUE(bannerShown);
    // There may be more than two entries, as the second board can be cleared as well and adds its
    // own.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], "cleared");
    EXPECT_EQ(seen[1], "dealt after the banner");
    EXPECT_EQ(game->levelLayoutIndex(), 2);
}

// The tallest board of the main ladder, entered from the dialog, lies wholly between the top bar
// (once the in-play screen has brought it in) and the hand and stock; it is moved, not cut.
TEST_F(MLevelEntryPanelsTest, TheTallestBoardFitsBetweenTheTopBarAndTheHand) {
    const auto main = V::SheetData<LevelSheetData>(MDefine::ALL_LEVELS)->rows();
    int32_t tallest = 0;
    // Below any real span, so even a layout with a span of 0 can be chosen.
    float tallestSpan = -1;
    for (size_t i = 0; i < main.size(); ++i) {
        const float span = LayoutHeight(main[i]->layout.front());
        // Only a greater span replaces the choice, so of several equal boards the earliest level
        // is played. Only each level's first layout counts, as that is the board dealt on entry.
        if (span > tallestSpan) {
            tallestSpan = span;
            tallest = static_cast<int32_t>(i + 1);
        }
    }
    ASSERT_GT(tallest, 0);
    const auto entry = OpenEntry(tallest, 0, 100000);
    ASSERT_NE(entry, nullptr);
    entry->OnClickNextButton();
    // Looked up again on each call, because the play panel may not exist yet when the waiting
    // starts.
    const auto play = [] { return V::Panel<MPlayPanel>(); };
    ASSERT_TRUE(RunUntilReal(
        [&] {
            const auto game = MPlayGame::current();
            const auto panel = play();
            // The checks run from the outside in, so nothing is followed before it is known to
            // exist. The last one compares the bar's y exactly with its end position, which holds
            // only once its move has finished.
            return game && game->playPhase() == EPlayPhase::Gaming && panel && panel->playView() &&
                   panel->playView()->top_bar &&
                   panel->playView()->top_bar->anchoredPosition().y == MPlayView::kTopBarInY;
        },
        30));
    RunFrames(60);
    const auto game = MPlayGame::current();
    MPlayView* view = play()->playView();
    // Corner 0 is a lower corner, so its y is the bar's bottom edge in world space.
    const float barBottom = view->top_bar->GetWorldCorners()[0].y;
    engine::Transform* cards = view->poker_parent.get();
    // Half the card template's height, in the card parent's units.
    constexpr float kHalf = 59;
    // The bar is measured in world space and the cards in their parent's units, so each card
    // height is converted before it is compared.
    const auto worldY = [&](float localY) { return cards->TransformPoint(engine::Vector3(0, localY, 0)).y; };
    const float handTop = worldY(game->handPokerLocalPos().y + kHalf);
    // If the bar's bottom were not above the hand's top there would be no room at all, and each
    // card would fail without showing the cause.
    ASSERT_GT(barBottom, handTop);
    ASSERT_FALSE(game->deskPokers().empty());
    for (const auto& card : game->deskPokers()) {
        // The card's resting place is used, so a card that is still moving is judged by where it
        // ends. With a y of 200 its edges are at 259 and 141.
        const float y = card->targetLocalPos().y;
        EXPECT_LT(worldY(y + kHalf), barBottom)
            << "card " << card->layoutRowData()->pokerID << " of level " << tallest;
        EXPECT_GT(worldY(y - kHalf), handTop)
            << "card " << card->layoutRowData()->pokerID << " of level " << tallest;
    }
}

// Each ten levels of the main ladder stand on the next scene's background; the panel shows the
// texture once the pool has it, and a reopening for another level changes it.
TEST_F(MLevelEntryPanelsTest, EachLevelStandsOnItsScenesBackground) {
    const auto levels = V::Module<MLevelModule>();
    levels->e_level = ELevel::AllLevels;
    std::set<std::string> shown;
    for (const int32_t level : {1, 10, 11, 21, 31, 41}) {
        // Set while the panel is not yet reopened, as it chooses its scene when it opens.
        levels->setCorrespondLevel(level);
        ui()->ClosePanel<MGameBgPanel>(true);
        ASSERT_TRUE(OpenAndWait(MGameBgPanel::StaticType())) << level;
        const auto bg = V::Panel<MGameBgPanel>();
        ASSERT_NE(bg->sceneData(), nullptr) << level;
        EXPECT_EQ(bg->sceneData()->key, MTools::GetLevelRowByIndex(level)->sceneID);
        // The panel can be open before its texture has loaded, and the shown name is empty until
        // then.
        ASSERT_TRUE(RunUntil([&] { return !bg->shownTexture().empty(); }, 120)) << level;
        EXPECT_EQ(bg->shownTexture(), MGameBgPanel::TextureName(*bg->sceneData())) << level;
        EXPECT_NE(V::Pool<VTexturePool>()->TryGetAsset(MGameBgPanel::TexturePath(*bg->sceneData())), nullptr);
        shown.insert(bg->shownTexture());
    }
    // Six levels give four names: 1, 10 and 41 share one, and 11, 21 and 31 have one each.
    EXPECT_EQ(shown.size(), 4u) << "levels 1 and 10 share a scene, 41 comes back to it";
}

// The progress bar has a cell a level of the reward group, the first without its mark, built
// afresh at each opening; the tool-basket strip names itself and its tap trades the dialog for the
// basket's help page, whose tap leads back.
TEST_F(MLevelEntryPanelsTest, TheProgressCellsAndTheToolBasketStrip) {
    const auto group = V::Module<MLevelRewardModule>()->CurrentGroup();
    ASSERT_NE(group, nullptr);
    // With a single level the only cell would be the one without a mark, and the marks would go
    // untested.
    ASSERT_GT(group->levelNum, 1);
    // The second opening would find twice as many cells if those of the first were left in place.
    for (int opening = 0; opening < 2; ++opening) {
        const auto entry = OpenEntry(4, 0, 1000);
        ASSERT_NE(entry, nullptr);
        const auto& cells = entry->progressLines();
        ASSERT_EQ(cells.size(), static_cast<size_t>(group->levelNum)) << "opening " << opening;
        for (const auto& cell : cells) {
            EXPECT_EQ(cell->markShown(), cell->index() != 0) << cell->index();
            EXPECT_EQ(cell->sceneobject()->parent(), entry->entryView()->progress_parent->sceneObject());
        }
        EXPECT_TRUE(entry->activityItems().empty()) << "the basket is closed";
        // A weak pointer does not keep the cell alive, so the test can see whether closing the
        // dialog let it go. A cell still held elsewhere passes only if it has been marked as
        // destroyed.
        const std::weak_ptr<MProgressLine> first = cells.front();
        ui()->ClosePanel<MGameEntryPanel>(true);
        RunFrames(2);
        EXPECT_TRUE(first.expired() || first.lock()->isDestroyed());
    }
    const auto entry = OpenEntry(4, 0, 1000);
    ASSERT_NE(entry, nullptr);
    // The dialog made no strip of its own, as the basket is closed, so the test binds one to the
    // dialog's activity area and owns it.
    auto strip = std::make_shared<MActivityItemComponent>(entry->entryView()->activity_rect->sceneObject());
    const auto* view = strip->GetView<ActivityItemComponentView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->act_name_label->text(), VTools::GetLanguageText(MActivityItemComponent::kNameText));
    EXPECT_NE(view->act_image_image->sprite(), nullptr) << "the basket's picture";
    view->tool_basket_btn_button->onClick.Invoke();
    // The help page may not have been created yet, so its pointer is tested before it is asked
    // whether it is open.
    ASSERT_TRUE(RunUntilReal(
        [] { return V::Panel<MToolBasketHelpPanel>() && V::Panel<MToolBasketHelpPanel>()->isOpened(); }, 10));
    EXPECT_TRUE(RunUntilClosed(MGameEntryPanel::StaticType()));
    // The strip belongs to the test and not to the dialog, so it is torn down by hand before the
    // dialog is opened again.
    strip->DoDestroy();
    // A tap on the page goes back to the dialog it came from.
    V::Panel<MToolBasketHelpPanel>()->OnBgBtnClick();
    EXPECT_TRUE(RunUntilReal([] { return V::Panel<MGameEntryPanel>()->isOpened(); }, 10));
    EXPECT_TRUE(RunUntilClosed(MToolBasketHelpPanel::StaticType()));
}

}  // namespace
}  // namespace Lurix

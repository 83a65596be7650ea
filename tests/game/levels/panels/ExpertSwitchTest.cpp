// The switch to the expert ladder: the last main level won shows the main win panel and leads
// home with the expert ladder current and saved; the next win, an expert one, grants no star and
// shows the expert layout, whose next-level button pays the following expert level.
#include <gtest/gtest.h>

#include "engine/core/Fields.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/core/V.h"
#include "framework/data/VArchiveModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/MTools.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/home/panels/MHomePanel.h"
#include "game/levels/panels/MBalanceWinPanel.h"
#include "game/levels/panels/MGameEntryPanel.h"
#include "game/play/MPlayGame.h"
#include "game/play/MPlayPolicy.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {
namespace {

class ExpertSwitchTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
        ASSERT_TRUE(RunUntilHome());
        archive = V::ArchiveModule<MArchiveModule>();
        levels = V::Module<MLevelModule>();
        ASSERT_TRUE(archive && levels);
        archive->ModifyItemNum(EItem::GOLD, 100000, false);
        // Every entry and the next level pay in coins.
        archive->ModifyItemNum(EItem::TICKET, -archive->GetItemNum(EItem::TICKET), false);
    }
    // Plays the level in hand to a win with the greedy player; its stock is raised so that the
    // desk clears (the shared row is put back after).
    bool WinCurrentLevel() {
        const auto game = MPlayGame::current();
        if (!game) return false;
        MPlayPolicy policy(EPlayPolicy::Greedy, 1);
        return policy.PlayOut(*game, [this] { RunFrames(1); }).won;
    }
    // Enters the active ladder's current level from the entry dialog, with stock to spare.
    bool EnterLevel() {
        const auto row = MTools::GetLevelRowByIndex(levels->correspondLevel());
        if (!row) return false;
        stock.push_back({row, row->operateAbleNums});
        row->operateAbleNums = 150;
        if (!OpenAndWait(MGameEntryPanel::StaticType())) return false;
        V::Panel<MGameEntryPanel>()->OnClickNextButton();
        return RunUntilReal(
            [] {
                const auto game = MPlayGame::current();
                return game && game->playPhase() == EPlayPhase::Gaming;
            },
            30);
    }
    void TearDown() override {
        for (const auto& [row, count] : stock) row->operateAbleNums = count;
        GameTest::TearDown();
    }
    // The win panel, run until its coins can be taken, then taken.
    std::shared_ptr<MBalanceWinPanel> TakeCoins() {
        const auto win = V::Panel<MBalanceWinPanel>();
        if (!RunUntilReal([&] { return win->isOpened(); }, 10)) return nullptr;
        RunUntilReal([&] { return win->winView()->get_rect->sceneObject()->activeSelf(); }, 10);
        win->OnClickGetCoin();
        return win;
    }
    static engine::Json Stored() {
        return engine::Json::parse(engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey), nullptr,
                                   false);
    }

    std::shared_ptr<MArchiveModule> archive;
    std::shared_ptr<MLevelModule> levels;
    std::vector<std::pair<std::shared_ptr<LevelRowData>, int32_t>> stock;
};

TEST_F(ExpertSwitchTest, TheLastMainLevelLeadsOntoTheExpertLadder) {
    int32_t last = 1;
    while (MTools::GetLevelRowByIndex(last + 1)) ++last;
    archive->setNextLevel(last);
    ASSERT_TRUE(EnterLevel());
    const int32_t stars = archive->GetItemNum(EItem::STAR);
    ASSERT_TRUE(WinCurrentLevel());
    auto win = TakeCoins();
    ASSERT_NE(win, nullptr);
    // Main layout still: the medal and the continue tap; the next play is an expert one.
    EXPECT_FALSE(win->isExpertLayout());
    EXPECT_EQ(archive->GetItemNum(EItem::STAR), stars + 1);
    EXPECT_EQ(levels->e_level, ELevel::ExpertLevels);
    EXPECT_TRUE(archive->isLevelAllComplete());
    EXPECT_TRUE(Stored().value("_isLevelAllComplete", false)) << "saved when the panel opened";
    ASSERT_TRUE(RunUntilReal([&] { return win->winView()->surface_rect->sceneObject()->activeSelf(); }, 5));
    win->OnClickSurfaceButton();
    ASSERT_TRUE(RunUntilReal([] { return V::Panel<MHomePanel>()->isOpened(); }, 20));

    // The expert ladder's first level: no star, the expert layout with its two buttons.
    const int32_t expert = levels->correspondLevel();
    ASSERT_TRUE(EnterLevel());
    const auto finished = MPlayGame::current();
    ASSERT_GE(finished->levelRowData()->index, 990001);
    ASSERT_TRUE(WinCurrentLevel());
    win = TakeCoins();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->isExpertLayout());
    EXPECT_EQ(archive->GetItemNum(EItem::STAR), stars + 1) << "no star on the expert ladder";
    EXPECT_FALSE(win->winView()->medal->sceneObject()->activeSelf());
    ASSERT_TRUE(
        RunUntilReal([&] { return win->winView()->next_level_rect->sceneObject()->activeSelf(); }, 5));
    EXPECT_TRUE(win->winView()->to_map_rect->sceneObject()->activeSelf());
    ASSERT_EQ(MPlayGame::current(), finished);
    const int32_t price = finished->levelRowData()->entranceTicket;
    const int32_t index = finished->levelRowData()->index;
    EXPECT_EQ(win->winView()->cost_text->text(), std::to_string(price)) << "no ticket: the price in coins";
    // The surface tap belongs to the main layout only.
    win->OnClickSurfaceButton();
    EXPECT_TRUE(win->isOpened());

    const int32_t coins = archive->GetItemNum(EItem::GOLD);
    win->OnClickNextLevelButton();
    EXPECT_EQ(archive->GetItemNum(EItem::GOLD), coins - price);
    ASSERT_TRUE(RunUntilReal(
        [&] {
            const auto game = MPlayGame::current();
            return game && game != finished && game->playPhase() == EPlayPhase::Gaming;
        },
        30));
    EXPECT_EQ(levels->correspondLevel(), expert + 1);
    EXPECT_EQ(MPlayGame::current()->levelRowData()->index, index + 1);
}

}  // namespace
}  // namespace Lurix

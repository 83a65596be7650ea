// Every authored level of the packed content deals headless to the start of play: the whole
// layout on the desk, the stock of the level, and no card value dealt twice.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Random.h"
#include "framework/core/V.h"
#include "game/base/MDefine.h"
#include "game/base/tables/ItemSheetData.h"
#include "game/base/tables/LayoutSheetData.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/levels/panels/MBoosterPrice.h"
#include "game/play/MDealEntry.h"
#include "game/play/MPlayGame.h"
#include "tests/game/levels/LevelsFixture.h"

namespace Lurix {
namespace {

// Loads the packed level tables and runs real deals and whole games on them through MDealEntry,
// while the fixture's frame loop moves the game along. Each test loads the tables first, because
// the sheet lookups and the deals after it read them. Random seeds are fixed before a deal, so a
// failure can be repeated, and most messages carry the row's key to point at the level. The tests
// that deal a board themselves destroy the game at their end.
class AuthoredLevelsTest : public LevelsTest {};

TEST_F(AuthoredLevelsTest, EveryLevelDealsToPlay) {
    std::string error;
    ASSERT_TRUE(MDealEntry::LoadPackedLevels(std::string(ZUVU_PACKAGE_DIR) + "/StreamingAssets", error))
        << error;
    // Pairs the ladder that Deal takes with the sheet its rows are read from. Both halves must
    // name the same ladder, since the position is counted in the sheet but dealt by the enum.
    const std::pair<ELevel, std::string_view> ladders[] = {
        {ELevel::AllLevels, MDefine::ALL_LEVELS},
        {ELevel::ExpertLevels, MDefine::EXPERT_LEVELS},
        {ELevel::ActivityLevels, MDefine::CHRISTMAS_LEVELS},
        {ELevel::FestivalLevels, MDefine::FESTIVAL_LEVELS},
        {ELevel::MonthlyLevels, MDefine::MONTHLY_LEVELS}};
    const auto main = V::SheetData<LevelSheetData>(MDefine::ALL_LEVELS);
    // Without a floor on the row count, an empty main table would skip the loops below and still
    // pass.
    ASSERT_GE(main->rowCount(), 20u);
    size_t dealt = 0;
    size_t levels = 0;
    for (const auto& [ladder, table] : ladders) {
        const auto rows = V::SheetData<LevelSheetData>(table)->rows();
        levels += rows.size();
        // Positions on a ladder count from 1, so position 1 is rows[0].
        for (size_t position = 1; position <= rows.size(); ++position) {
            const auto& row = rows[position - 1];
            // Only the level's first layout is compared, as that is the board on the desk when
            // play starts. A row must therefore name at least one layout.
            const auto layout = V::SheetData<LayoutSheetData>(row->layout.front());
            if (ladder == ELevel::AllLevels) {
                EXPECT_GE(layout->rowCount(), 20u) << row->key;
                EXPECT_LE(layout->rowCount(), 40u) << row->key;
            }
            for (uint32_t seed : {1u, 2u, 3u}) {
                engine::Random::SetSeed(seed);
                const auto game = MDealEntry::Deal(ladder, static_cast<int32_t>(position), error);
                ASSERT_NE(game, nullptr) << row->key << ": " << error;
                // The counts below hold only once the deal has finished, so a deal that never
                // reaches Gaming stops the test here.
                ASSERT_TRUE(RunUntil([&] { return game->playPhase() == EPlayPhase::Gaming; }, 600))
                    << row->key;
                EXPECT_EQ(static_cast<size_t>(game->GetDeskPokerCount()), layout->rowCount()) << row->key;
                // The first hand card comes out of the stock: a level with operateAbleNums 24
                // starts play with 23 left.
                EXPECT_EQ(game->currentRepertoryCount(), row->operateAbleNums - 1) << row->key;
                // The set starts with the hand card, so a desk card that repeats the hand fails as
                // well as two equal desk cards.
                std::set<int32_t> values = {game->currentHandPoker()->pokerValue()};
                for (const auto& card : game->deskPokers()) {
                    // Value 0 stands for no card and may occur more than once, so it stays out of
                    // the set.
                    if (card->pokerValue() != 0) {
                        EXPECT_TRUE(values.insert(card->pokerValue()).second) << row->key;
                    }
                }
                // A firstPokerValue of 0 leaves the hand open. Otherwise only the rank is fixed,
                // the last two digits: 412 and 112 both give 12.
                if (row->firstPokerValue != 0) {
                    EXPECT_EQ(game->currentHandPoker()->pokerValue() % 100, row->firstPokerValue);
                }
                EXPECT_FALSE(MDealEntry::PrintBoard(*game).empty());
                ++dealt;
            }
        }
    }
    // The factor is the number of seeds in the loop above and has to change with it.
    EXPECT_EQ(dealt, 3 * levels);
    MPlayGame::DestroyGame();
}

// Every level played to its settlement by both policies with a few seeds: the rules never stall,
// a win empties the desk, a loss leaves the stock empty with no card to play.
TEST_F(AuthoredLevelsTest, EveryLevelPlaysToItsEnd) {
    std::string error;
    ASSERT_TRUE(MDealEntry::LoadPackedLevels(std::string(ZUVU_PACKAGE_DIR) + "/StreamingAssets", error))
        << error;
    for (const ELevel ladder : {ELevel::AllLevels, ELevel::ExpertLevels, ELevel::ActivityLevels,
                                ELevel::FestivalLevels, ELevel::MonthlyLevels}) {
        // LadderTable gives the sheet for the ladder, so this loop needs no list of pairs.
        const auto rows = V::SheetData<LevelSheetData>(MDealEntry::LadderTable(ladder))->rows();
        for (size_t position = 1; position <= rows.size(); ++position) {
            for (const auto policy : {EPlayPolicy::Greedy, EPlayPolicy::Random}) {
                for (uint32_t seed : {1u, 2u}) {
                    MPlayOutcome outcome;
                    // The fixture owns the frame loop, so Play gets a callback that runs one frame
                    // each time it needs the game to move on.
                    ASSERT_TRUE(MDealEntry::Play(
                        ladder, static_cast<int32_t>(position), policy, seed, [&] { RunFrames(1); }, outcome,
                        error))
                        << rows[position - 1]->key << " seed " << seed << ": " << error;
                    if (outcome.won) {
                        EXPECT_EQ(outcome.deskLeft, 0);
                    } else {
                        EXPECT_GT(outcome.deskLeft, 0);
                        EXPECT_EQ(outcome.stockLeft, 0) << rows[position - 1]->key;
                    }
                }
            }
        }
    }
}

TEST_F(AuthoredLevelsTest, TheBoardPrintsCardsCoversHandAndStock) {
    std::string error;
    ASSERT_TRUE(MDealEntry::LoadPackedLevels(std::string(ZUVU_PACKAGE_DIR) + "/StreamingAssets", error))
        << error;
    engine::Random::SetSeed(4);
    const auto game = MDealEntry::Deal(ELevel::AllLevels, 1, error);
    ASSERT_NE(game, nullptr) << error;
    ASSERT_TRUE(RunUntil([&] { return game->playPhase() == EPlayPhase::Gaming; }, 600));
    const std::string text = MDealEntry::PrintBoard(*game);
    // These texts are tied to the packed content: a changed layout or card count for level 1 needs
    // new strings here.
    EXPECT_NE(text.find("level 1 (key 1), board 1 of 1: level_1"), std::string::npos) << text;
    EXPECT_NE(text.find("desk 20 cards"), std::string::npos) << text;
    // The hand's name is taken from the game, so the check holds for any seed.
    EXPECT_NE(text.find("hand " + MDealEntry::CardName(game->currentHandPoker()->pokerValue())),
              std::string::npos);
    // The level's stock less the first hand card.
    const auto row = V::SheetData<LevelSheetData>(MDefine::ALL_LEVELS)->GetRowData(1);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(text.find("stock " + std::to_string(row->operateAbleNums - 1) + " cards"), std::string::npos)
        << text;
    // The hundreds give the suit and the last two digits the rank: 412 is suit 4, rank 12, the
    // queen of diamonds.
    EXPECT_EQ(MDealEntry::CardName(412), "QD");
    EXPECT_EQ(MDealEntry::CardName(110), "10S");
    EXPECT_EQ(MDealEntry::CardName(0), "--");
    MPlayGame::DestroyGame();
}

// Each price is the list's entry times the level's power, rounded down to hundreds (wild, +5) or
// tens (undo): a list entry under the step at a low power would make the booster free.
TEST_F(AuthoredLevelsTest, NoBoosterIsFreeOnAnyLevel) {
    std::string error;
    ASSERT_TRUE(MDealEntry::LoadPackedLevels(std::string(ZUVU_PACKAGE_DIR) + "/StreamingAssets", error))
        << error;
    const auto items = V::SheetData<ItemSheetData>();
    for (const EBooster booster : {EBooster::Wild, EBooster::Undo, EBooster::AddFive}) {
        const auto item = items->GetRowData(static_cast<int32_t>(MBoosterPrice::Info(booster).item));
        ASSERT_NE(item, nullptr);
        // An empty price list would run the purchase loop zero times and pass without checking
        // anything.
        ASSERT_FALSE(item->price.empty());
        for (const auto table : {MDefine::ALL_LEVELS, MDefine::EXPERT_LEVELS, MDefine::CHRISTMAS_LEVELS,
                                 MDefine::FESTIVAL_LEVELS, MDefine::MONTHLY_LEVELS}) {
            for (const auto& row : V::SheetData<LevelSheetData>(table)->rows()) {
                // Counts the purchases already made, so 0 asks for the price of the first; the
                // message adds 1 to name the purchase.
                for (int32_t bought = 0; bought < static_cast<int32_t>(item->price.size()); ++bought) {
                    // A product of 90 would round down to 0 for a wild card but stay 90 for an
                    // undo.
                    EXPECT_GT(MBoosterPrice::Price(booster, item->price, bought, row->power, 0), 0)
                        << table << " level " << row->key << ": item " << item->key << " purchase "
                        << bought + 1;
                }
            }
        }
    }
}

}  // namespace
}  // namespace Lurix

// The play object: the first board's set-up to Gaming, the stock size, preset ranks, refused rows,
// the start difficulty, teardown and the next board.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/device/RemoteConfig.h"
#include "framework/core/V.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/play/MPlayGame.h"
#include "game/rewards/tables/Tool_basketSheetData.h"
#include "tests/game/levels/LevelsFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

using engine::Json;

// The covers argument lists the cards lying on this one, so Card(1, ..., {2, 3}) puts 2 and 3 on
// top of 1. Type 0 is a normal row. A preset of 0 fixes no rank. The layoutID 7 is what
// curLayoutId() gives back once the board is laid out.
Json Card(int32_t id, float x, float y, float z, bool front, std::vector<int32_t> covers = {},
          int32_t preset = 0, int32_t type = 0) {
    return {{"key", id},
            {"layoutID", 7},
            {"pokerID", id},
            {"isFront", front},
            {"prePokerIDS", covers},
            {"pokerValue", preset},
            {"position", {x, y, z}},
            {"euler", 0},
            {"type", type}};
}

// A small pyramid: 3 on 2 on 1, the top row face up.
Json Pyramid() {
    // Depth rises with the id, from z 0 for card 1 to z 5 for card 6, without gaps. Card 5 is in
    // the cover lists of both 2 and 3, which gives one card with two entries in the reverse map.
    return Json::array({Card(1, 0, 0, 0, false, {2, 3}), Card(2, -50, 60, 1, false, {4, 5}),
                        Card(3, 50, 60, 2, false, {5, 6}), Card(4, -100, 120, 3, true),
                        Card(5, 0, 120, 4, true), Card(6, 100, 120, 5, true)});
}

// Tests call the helpers in a fixed order: Level() loads the tables, HoldLayouts() or
// DirectLayouts() picks how layouts arrive, Create() starts the play, and RunToGaming() carries it
// through the deal.
class MPlayGameTest : public LevelsTest {
  protected:
    void SetUp() override {
        LevelsTest::SetUp();
        // A fixed seed keeps the dealt values the same from run to run, so a failure can be
        // repeated.
        engine::Random::SetSeed(7);
        remote = std::make_shared<engine::LocalRemoteConfig>();
        engine::RemoteConfig::SetService(remote);
    }
    void TearDown() override {
        // The service is installed through a static call, so it is taken out here rather than left
        // to outlive the test that owns it.
        engine::RemoteConfig::SetService(nullptr);
        LevelsTest::TearDown();
    }
    // One main-ladder level of the given layout.
    void Level(Json row, const Json& layout, const std::string& table = "AllLevels") {
        // The row is a copy, so its layout names can be replaced freely. The first name gets the
        // test's own layout; the second is always the six-card pyramid, which the next-board test
        // counts on.
        row["layout"] = Json::array({"board_a", "board_b"});
        LoadTable("Lurix.LevelSheetData", table, Json::array({row}));
        LoadTable("Lurix.LayoutSheetData", "board_a", layout);
        LoadTable("Lurix.LayoutSheetData", "board_b", Pyramid());
    }
    // The level's tables must be loaded first, because the record is looked up by key here.
    // Creating a play while another is live tears the old one down.
    std::shared_ptr<MPlayGame> Create(int32_t key) {
        return MPlayGame::CreateGame(levels()->GetLevelDynamicData(key), nullptr, {0, -400}, {300, -600},
                                     {0, -600}, {-300, -600}, {-100, -600});
    }
    // Gives false if Gaming is not reached within the limit of 600, so callers assert on the
    // result before they look at the dealt cards.
    bool RunToGaming(const std::shared_ptr<MPlayGame>& game) {
        return RunUntil([&] { return game->playPhase() == EPlayPhase::Gaming; }, 600);
    }
    // Kept as a member so that a test can set fetched values on the very object the service reads
    // from.
    std::shared_ptr<engine::LocalRemoteConfig> remote;
};

TEST_F(MPlayGameTest, FirstBoardIsDealtOpenedAndPlayBegins) {
    Level(LevelRow(1, 1), Pyramid());
    // Holding the layouts back keeps the play in Ready after Create(), which leaves time to add
    // listeners that still see Layouted. With DirectLayouts() the desk is already filled when
    // Create() returns.
    HoldLayouts();
    const auto game = Create(1);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(MPlayGame::current(), game);
    std::vector<EPlayPhase> phases;
    game->onGamePhaseChange += [&](MPlayGame*, EPlayPhase phase) { phases.push_back(phase); };
    int handEvents = 0;
    game->onHandPockerChange += [&](MUIPoker* hand, MUIPoker* old) {
        EXPECT_EQ(hand, game->currentHandPoker().get());
        EXPECT_EQ(old, nullptr);
        ++handEvents;
    };
    EXPECT_EQ(game->playPhase(), EPlayPhase::Ready);
    DeliverLayouts();
    // All 20 stock cards are still there at this point; the hand card leaves the stock later in
    // the set-up, hence 19 below.
    EXPECT_EQ(game->currentRepertoryCount(), 20);
    EXPECT_EQ(game->GetDeskPokerCount(), 6);
    EXPECT_EQ(game->curLayoutId(), 7);
    ASSERT_TRUE(RunToGaming(game));
    const std::vector<EPlayPhase> expected = {EPlayPhase::Layouted, EPlayPhase::Dealing, EPlayPhase::Gaming};
    EXPECT_EQ(phases, expected);
    EXPECT_EQ(handEvents, 1);
    EXPECT_EQ(game->currentRepertoryCount(), 19) << "the top stock card became the hand card";
    // A play that gets under way counts as one try on the level's record; refused starts leave the
    // count at 0.
    EXPECT_EQ(archive()->levelData.dynamicDataList.front()->retryCount(), 1);

    // The set starts with the hand card's value, so a face-up desk card that repeats the hand
    // fails the insert as well as one that repeats another desk card.
    std::set<int32_t> values = {game->currentHandPoker()->pokerValue()};
    for (const auto& card : game->deskPokers()) {
        const bool front = card->layoutRowData()->isFront;
        EXPECT_EQ(card->isFront(), front) << card->pokerID();
        if (front) {
            EXPECT_TRUE(values.insert(card->pokerValue()).second) << "values are dealt once";
        } else {
            EXPECT_EQ(card->pokerValue(), 0) << "a face-down card has no value yet";
        }
        // The formula uses z directly only because the pyramid's depths are 0 to 5 without gaps,
        // giving 2000 to 2050. In general the order comes from the card's place in the depth sort.
        EXPECT_EQ(card->sortingOrder(), 2000 + 10 * static_cast<int32_t>(card->layoutRowData()->z()));
        EXPECT_EQ(card->targetLocalPos().x, card->layoutRowData()->x());
        EXPECT_GE(card->dealDelay(), 0.0f);
        EXPECT_LE(card->dealDelay(), 1.0f);
    }
    EXPECT_TRUE(game->GetDeskPokerByPockerID(4)->dispelAble());
    EXPECT_FALSE(game->GetDeskPokerByPockerID(1)->dispelAble());
    // The cover map: card 5 lies on cards 2 and 3.
    EXPECT_EQ(game->nextPokerIDs(5), (std::vector<int32_t>{2, 3}));
    MPlayGame::DestroyGame();
}

TEST_F(MPlayGameTest, RowsAreSortedByDepthWhateverTheirTableOrder) {
    // The depths 9, 3 and -1 are uneven and include a negative one, so rank and raw depth give
    // different results. Sorted, they are cards 3, 2, 1 with orders 2000, 2010, 2020; taken from
    // raw z, card 1 would get 2090.
    Json layout = Json::array({Card(1, 0, 0, 9, true), Card(2, 10, 0, 3, true), Card(3, 20, 0, -1, true)});
    Level(LevelRow(1, 1), layout);
    DirectLayouts();
    const auto game = Create(1);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GetDeskPokerByPockerID(3)->sortingOrder(), 2000);
    EXPECT_EQ(game->GetDeskPokerByPockerID(2)->sortingOrder(), 2010);
    EXPECT_EQ(game->GetDeskPokerByPockerID(1)->sortingOrder(), 2020);
}

TEST_F(MPlayGameTest, StockSizeFollowsTheLevelOrAValidRemoteValue) {
    // An empty remoteKey means that no remote value is fetched, so the level's own stock size
    // applies.
    struct Case {
        const char* name;
        ELevel ladder;
        const char* table;
        int32_t key;
        std::string remoteKey;
        std::string remoteValue;
        int32_t stock;
    };
    // The festival ladder reads the second of the values split by "~" and the monthly ladder the
    // first: "30~25~28" gives 25 and "12~40" gives 12. A missing field, text, 0 or 500 falls back
    // to 20, and so does a value stored under the other ladder's key.
    const std::vector<Case> cases = {
        {"main ladder", ELevel::AllLevels, "AllLevels", 1, "", "", 20},
        {"festival middle value", ELevel::FestivalLevels, "FestivalLevels", 3002, "Side_level_hand_card",
         "30~25~28", 25},
        {"festival too short", ELevel::FestivalLevels, "FestivalLevels", 3002, "Side_level_hand_card", "30",
         20},
        {"festival not a number", ELevel::FestivalLevels, "FestivalLevels", 3002, "Side_level_hand_card",
         "30~x~28", 20},
        {"festival out of range", ELevel::FestivalLevels, "FestivalLevels", 3002, "Side_level_hand_card",
         "30~500~28", 20},
        {"festival zero", ELevel::FestivalLevels, "FestivalLevels", 3002, "Side_level_hand_card", "30~0~28",
         20},
        {"monthly first", ELevel::MonthlyLevels, "MonthlyLevels", 4001, "Monthly_challenge_hand_card",
         "12~40", 12},
        {"monthly reads its own key", ELevel::MonthlyLevels, "MonthlyLevels", 4001, "Side_level_hand_card",
         "12", 20},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh fixture. The test runner has already called SetUp() and will call
        // TearDown() after the last case, so tearing down first keeps the calls paired.
        TearDown();
        SetUp();
        Level(LevelRow(c.key, c.key), Pyramid(), c.table);
        if (!c.remoteKey.empty()) remote->SetFetched({{c.remoteKey, c.remoteValue}});
        // The ladder and the remote value must both be in place before Create(), since the stock
        // is built during creation.
        levels()->e_level = c.ladder;
        DirectLayouts();
        const auto game = Create(c.key);
        ASSERT_NE(game, nullptr) << c.name;
        EXPECT_EQ(game->currentRepertoryCount(), c.stock) << c.name;
    }
}

TEST_F(MPlayGameTest, PresetRanksTakeFreeSuitsOnly) {
    // The hand card is a queen; four more queens can take only the three suits left.
    Json row = LevelRow(1, 1);
    // The rank is the last two digits of a value and the suit is in the hundreds, so a queen is
    // any value with value % 100 == 12.
    row["firstPokerValue"] = 12;
    Json layout = Json::array();
    for (int id = 1; id <= 4; ++id)
        layout.push_back(Card(id, id * 10.0f, 0, static_cast<float>(id), true, {}, 12));
    Level(row, layout);
    DirectLayouts();
    testing_support::LogCapture log;
    const auto game = Create(1);
    ASSERT_NE(game, nullptr);
    const int32_t hand = game->currentHandPoker()->pokerValue();
    EXPECT_EQ(hand % 100, 12);
    std::set<int32_t> queens = {hand};
    int32_t unset = 0;
    for (const auto& card : game->deskPokers()) {
        if (card->pokerValue() == 0) {
            ++unset;
            continue;
        }
        EXPECT_EQ(card->pokerValue() % 100, 12);
        EXPECT_TRUE(queens.insert(card->pokerValue()).second) << "a suit is used once";
    }
    // Four distinct queens are the hand card plus three desk cards. The fourth desk card finds no
    // suit, stays at 0 and logs the single error counted below.
    EXPECT_EQ(queens.size(), 4u);
    EXPECT_EQ(unset, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "预设点数没有可用花色"), 1);
}

TEST_F(MPlayGameTest, WildAndUnknownRowsAreSkippedAndCoverNothing) {
    // Rows 2 (type 7) and 3 (type 42) are dropped with an error each, leaving cards 1 and 4. Both
    // of those name dropped rows as covers.
    Json layout = Json::array({Card(1, 0, 0, 0, true, {2, 3}), Card(2, 0, 50, 1, true, {}, 0, 7),
                               Card(3, 50, 50, 2, true, {}, 0, 42), Card(4, 90, 0, 3, true, {2})});
    Level(LevelRow(1, 1), layout);
    DirectLayouts();
    testing_support::LogCapture log;
    const auto game = Create(1);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GetDeskPokerCount(), 2);
    EXPECT_EQ(game->GetDeskPokerByPockerID(2), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "桌面万能牌？？"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "未知类型的牌：42"));
    ASSERT_TRUE(RunToGaming(game));
    EXPECT_TRUE(game->GetDeskPokerByPockerID(1)->dispelAble()) << "nothing left lies on it";
    // Dropped ids must leave the cover lists too. Otherwise card 1 would wait for cards that are
    // not on the desk and could never be played.
    EXPECT_TRUE(game->GetDeskPokerByPockerID(1)->layoutRowData()->prePokerIDS.empty());
    EXPECT_TRUE(game->nextPokerIDs(2).empty());
}

TEST_F(MPlayGameTest, AMissingRowRecordOrLayoutNeverStartsAPlay) {
    struct Case {
        const char* name;
        Json layoutNames;
        bool withRecord;
    };
    // The table board_a is loaded in each case, so the last two are refused for the form of the
    // name and not for lack of data.
    const std::vector<Case> cases = {{"no record", Json::array({"board_a"}), false},
                                     {"no layouts", Json::array(), true},
                                     {"layout table missing", Json::array({"nowhere"}), true},
                                     {"layout climbing out", Json::array({"../board_a"}), true},
                                     {"absolute layout", Json::array({"/board_a"}), true}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Json row = LevelRow(1, 1);
        row["layout"] = c.layoutNames;
        LoadTable("Lurix.LevelSheetData", "AllLevels", Json::array({row}));
        LoadTable("Lurix.LayoutSheetData", "board_a", Pyramid());
        // Set to true beforehand, so that finding it false afterwards proves the refused start
        // cleared it.
        levels()->isGoToGame = true;
        testing_support::LogCapture log;
        const auto record = c.withRecord ? levels()->GetLevelDynamicData(1) : nullptr;
        const auto game = MPlayGame::CreateGame(record, nullptr, {}, {}, {}, {}, {});
        EXPECT_EQ(game, nullptr) << c.name;
        EXPECT_EQ(MPlayGame::current(), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "无法开始关卡")) << c.name;
        EXPECT_FALSE(levels()->isGoToGame) << c.name;
        if (record) {
            EXPECT_EQ(record->retryCount(), 0) << c.name;
        }
        EXPECT_EQ(archive()->lastDifficltyPoints, 100) << c.name;
    }
    // A name with ".." in it gives an empty path, even when it starts with a plain folder. An
    // accepted name is lowercased, so Board_A leads to board_a.asset.
    EXPECT_EQ(MPlayGame::LayoutPath("a/../../x"), "");
    EXPECT_NE(MPlayGame::LayoutPath("Board_A").find("/assets/vbundles/xlsxassets/layout/board_a.asset"),
              std::string::npos);
}

TEST_F(MPlayGameTest, TeardownInPlayRecordsOneBreak) {
    Level(LevelRow(1, 1), Pyramid());
    DirectLayouts();
    // These archive values belong to the level in progress. The break copies them into the play's
    // statistics, the list joined as "1~0~2", and sets the purchase sum back to 0 so that the next
    // play does not count it again.
    archive()->setCompleteCurrentLevelUseVideoEachGroup({1, 0, 2});
    archive()->setPurchaseSumCurrentLevel(4.5f);
    auto game = Create(1);
    ASSERT_TRUE(RunToGaming(game));
    int breaks = 0;
    game->onGamePhaseChange += [&](MPlayGame* g, EPlayPhase phase) {
        EXPECT_EQ(g, game.get());
        if (phase == EPlayPhase::Break) ++breaks;
    };
    // Cleared so that entries from the first play's start do not count. The break must be the
    // first entry after this.
    analytics->progressions.clear();
    // A new play replaces the live one, which is abandoned in play.
    const auto next = Create(1);
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(game->playPhase(), EPlayPhase::Break);
    EXPECT_TRUE(game->isDestroyed());
    // No card was played, so all six are still on the desk when the play is abandoned, and the
    // score is -6.
    EXPECT_EQ(game->statistics().score, -6);
    EXPECT_EQ(game->statistics().incentiveVideoEachGroup, "1~0~2");
    EXPECT_FLOAT_EQ(game->statistics().purchaseSum, 4.5f);
    EXPECT_EQ(archive()->PurchaseSumCurrentLevel(), 0);
    ASSERT_EQ(analytics->progressions.size(), 2u);
    EXPECT_EQ(analytics->progressions[0], "3 level_1 -6");
    EXPECT_EQ(archive()->lastDifficltyPoints, 80);
    const auto record = archive()->levelData.dynamicDataList.front();
    // Leaving a level lowers the running point to 80 but is not counted as a loss.
    EXPECT_EQ(record->lostCount(), 0);

    // The new play torn down while still dealing records nothing; a second teardown nothing again.
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->playPhase(), EPlayPhase::Dealing);
    MPlayGame::DestroyGame();
    MPlayGame::DestroyGame();
    EXPECT_EQ(archive()->lastDifficltyPoints, 80);
    EXPECT_EQ(MPlayGame::current(), nullptr);
    // Late steps of a torn-down play do nothing.
    RunFrames(200);
    // The test still holds the play, so its phase can be read after teardown. Steps that were
    // pending from the deal must not move it on to Gaming.
    EXPECT_EQ(next->playPhase(), EPlayPhase::Dealing);
}

TEST_F(MPlayGameTest, StartDifficultyFromTheOverrideOrTheRunningPointPlusTheBasket) {
    LoadTable(
        "Lurix.Tool_basketSheetData", "Tool_basket",
        Json::array(
            {{{"key", 1}, {"level", 1}, {"score", 100}, {"WildCard", 7}, {"fiveCard", 3}, {"undo", -400}}}));
    Level(LevelRow(1, 1, "x", 40), Pyramid());
    DirectLayouts();
    // The plays created below replace each other while still dealing. Such a teardown records
    // nothing, so the running point stays at 130 throughout.
    archive()->lastDifficltyPoints = 130;
    const auto record = levels()->GetLevelDynamicData(1);
    engine::FromJson(*record, Json{{"_key", 1}, {"_crtOverrideDP", 70}});
    // The record's override of 70 wins over the running point of 130 until the level is won.
    EXPECT_EQ(Create(1)->currentDiffultyPoint(), 70);
    record->Win();
    EXPECT_EQ(Create(1)->currentDiffultyPoint(), 130) << "a won level plays at the running point";
    TestToolBasket::open = true;
    const auto game = Create(1);
    // The open basket adds its score of 100 to the running point of 130, and the sum is cut to the
    // upper limit of 200.
    EXPECT_EQ(game->currentDiffultyPoint(), 200) << "230 is clamped";
    EXPECT_EQ(game->statistics().diffulityPoint, 200);
    // The undo entry of -400 takes 200 to -200, which is held at 0. The next three calls start
    // from that 0 and add 10 in all, the 7 and 3 of the wild and five-card entries.
    game->countToolBasketActDifficultScore(10005);
    EXPECT_EQ(game->currentDiffultyPoint(), 0);
    game->countToolBasketActDifficultScore(10003);
    game->countToolBasketActDifficultScore(10004);
    game->countToolBasketActDifficultScore(10001);
    EXPECT_EQ(game->currentDiffultyPoint(), 10);
}

TEST_F(MPlayGameTest, NextBoardKeepsHandAndStockAndDealsOnlyItsDesk) {
    Level(LevelRow(1, 1), Pyramid());
    DirectLayouts();
    const auto game = Create(1);
    ASSERT_TRUE(RunToGaming(game));
    const auto hand = game->currentHandPoker();
    const int32_t stock = game->currentRepertoryCount();
    std::vector<EPlayPhase> phases;
    // Added once the first board is in play, so the list holds only what the second board raises.
    game->onGamePhaseChange += [&](MPlayGame*, EPlayPhase phase) { phases.push_back(phase); };
    std::vector<bool> undo;
    game->onUndoAbleChange += [&](bool able) { undo.push_back(able); };
    // The clearing move advances the board index before the next board is asked for.
    struct Advance : MPlayGame {
        static void Next(MPlayGame& g) { static_cast<Advance&>(g)._levelLayoutIndex = 1; }
    };
    Advance::Next(*game);
    // Index 1 selects the second layout name of the row, board_b. Nothing was cleared from the
    // first board, so a count of 6 and not 12 shows that the old desk is replaced.
    game->LoadNextLayout();
    ASSERT_TRUE(RunToGaming(game));
    EXPECT_EQ(phases, std::vector<EPlayPhase>{EPlayPhase::Dealing});
    // Moves made on the old board cannot be undone on the new one, and listeners are told so
    // exactly once.
    EXPECT_EQ(undo, std::vector<bool>{false});
    EXPECT_EQ(game->currentHandPoker(), hand);
    // The first deal took a card from the stock for the hand; this one must not, since the hand is
    // carried over.
    EXPECT_EQ(game->currentRepertoryCount(), stock);
    EXPECT_EQ(game->GetDeskPokerCount(), 6);
    for (const auto& card : game->deskPokers()) {
        if (card->isFront()) {
            // The carried hand card still holds its value, so the new desk must be dealt around
            // it.
            EXPECT_NE(card->pokerValue(), hand->pokerValue());
        }
    }
    MPlayGame::DestroyGame();
}

}  // namespace
}  // namespace Lurix

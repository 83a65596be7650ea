// The value draw with the scripted random source: the option threshold by difficulty point, the
// desk and stock draws with their fallbacks, recycling, the three adjusters and the bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/play/MPlayGame.h"
#include "tests/game/levels/LevelsFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

using engine::Json;

// A play without a board whose pools and cards the test sets directly.
class Probe : public MPlayGame {
    ENGINE_TYPE(Probe, MPlayGame)

  public:
    Probe() : MPlayGame(nullptr, nullptr, {}, {}, {}, {}, {}) {}
    using MPlayGame::_comboTimesForDiffulty;
    using MPlayGame::_continuationNotOptionPokerTimes;
    using MPlayGame::_currentDiffultyPoint;
    using MPlayGame::_currentRound;
    using MPlayGame::_deskPokersList;
    using MPlayGame::_dynamicAdjustCOptionRateAddation;
    using MPlayGame::_handPoker;
    using MPlayGame::_initDeskPokerCount;
    using MPlayGame::_piles;
    using MPlayGame::_pokerValue2DespelRoundDict;
    using MPlayGame::_repertoryPokerList;
    using MPlayGame::_showingPokerValueList;
    using MPlayGame::_waittingPokerValueList;
    using MPlayGame::CollectedSet;

    void Hand(int32_t value) {
        _handPoker = std::make_shared<MUIRepertoryPoker>(EPokerType::Normal, value, nullptr);
    }
    // A face-up, uncovered desk card.
    std::shared_ptr<MUIDeskPoker> Playable(int32_t id, int32_t value) {
        auto row = std::make_shared<LayoutRowData>();
        row->pokerID = id;
        auto card = MUIDeskPoker::CreactDeskPoker(*this, row, 0);
        card->DoOpen(value, 0);
        _deskPokersList.push_back(card);
        _deskIndex.File(*card);
        return card;
    }
    void Stock(int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            _repertoryPokerList.push_back(
                std::make_shared<MUIRepertoryPoker>(EPokerType::Normal, 0, nullptr));
    }
};
ENGINE_TYPE_DEFINE(Probe, "Lurix.Test.ValueDrawProbe")

class MPlayGameValueDrawTest : public LevelsTest {
  protected:
    std::shared_ptr<Probe> NewProbe(int32_t point = 100) {
        auto probe = std::make_shared<Probe>();
        probe->_currentDiffultyPoint = point;
        return probe;
    }
};

TEST_F(MPlayGameValueDrawTest, DifficultyFactorFromZeroTo200) {
    const std::vector<std::pair<int32_t, float>> table = {{0, 1.54f},     {25, 1.4424f},  {50, 1.3188f},
                                                          {75, 1.1684f},  {100, 1.0f},    {125, 0.8316f},
                                                          {150, 0.6812f}, {175, 0.5576f}, {200, 0.46f}};
    for (const auto& [point, factor] : table)
        EXPECT_NEAR(MPlayGame::DifficultyFactor(point), factor, 1e-4f) << point;
    // No bias once every waiting value is an option, and no comparison without a waiting value.
    EXPECT_FLOAT_EQ(MPlayGame::OptionThreshold(4, 4, 0), 1.0f);
    EXPECT_LT(MPlayGame::OptionThreshold(0, 0, 100), 0.0f);
    EXPECT_FLOAT_EQ(MPlayGame::OptionThreshold(1, 4, 100), 0.25f);
}

TEST_F(MPlayGameValueDrawTest, DeskDrawPicksTheWantedKindOrFallsBack) {
    struct Case {
        const char* name;
        int32_t hand;
        std::vector<int32_t> waiting;
        std::vector<std::pair<int32_t, int32_t>> collected;
        float r;
        int32_t index;
        int32_t expected;
        bool error;
    };
    // Hand: the ace of spades; 102 and 213 connect to it, 105 and 306 do not.
    const std::vector<Case> cases = {
        {"option at the ratio", 101, {102, 105, 213, 306}, {}, 0.5f, 1, 213, false},
        {"non-option above it", 101, {102, 105, 213, 306}, {}, 0.51f, 1, 306, false},
        {"all options, even r = 1", 101, {102, 213}, {}, 1.0f, 0, 102, false},
        {"wild hand: nothing connects", 0, {102, 105}, {}, 0.5f, 1, 105, false},
        {"no option left: oldest collected option",
         101,
         {105},
         {{413, 4}, {202, 3}, {302, 3}, {107, 1}},
         0.0f,
         0,
         202,
         false},
        {"empty pool, no collected non-option: oldest collected",
         101,
         {},
         {{202, 6}, {413, 2}},
         0.9f,
         0,
         413,
         false},
        {"nothing at all", 101, {}, {}, 0.5f, 7, MDefine::allPokerValue()[7], true},
    };
    for (const Case& c : cases) {
        const auto probe = NewProbe();
        probe->Hand(c.hand);
        probe->_waittingPokerValueList = c.waiting;
        probe->_pokerValue2DespelRoundDict = c.collected;
        engine::Random::ScriptFloats({c.r});
        engine::Random::ScriptInts({c.index});
        testing_support::LogCapture log;
        EXPECT_EQ(probe->GetNextDeskPokerValue(), c.expected) << c.name;
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "没有合理的可用牌……"), c.error) << c.name;
        EXPECT_EQ(probe->_waittingPokerValueList, c.waiting) << "the draw itself changes no pool";
        engine::Random::ClearScript();
    }
}

TEST_F(MPlayGameValueDrawTest, StockDrawCountsPlayableDeskCardsAndTheRunAddition) {
    struct Case {
        const char* name;
        std::vector<int32_t> desk;
        std::vector<int32_t> waiting;
        float addition;
        float r;
        bool wantedOption;
        int32_t expected;
    };
    // Desk: the 5 of hearts; 104 and 306 connect to it.
    const std::vector<Case> cases = {
        {"ratio 0.5 plus 0.4 takes 0.9", {205}, {104, 110, 306, 412}, 0.4f, 0.9f, true, 306},
        {"just above", {205}, {104, 110, 306, 412}, 0.4f, 0.91f, false, 412},
        {"no option: the addition does not apply", {205}, {110, 412}, 0.4f, 0.01f, false, 412},
        {"no option and r exactly 0 still wants one",
         {205},
         {110, 412},
         0.0f,
         0.0f,
         true,
         MDefine::allPokerValue()[1]},
        {"no playable card: no option", {}, {104, 110}, 0.0f, 0.3f, false, 110},
    };
    for (const Case& c : cases) {
        const auto probe = NewProbe();
        for (size_t i = 0; i < c.desk.size(); ++i) probe->Playable(static_cast<int32_t>(i + 1), c.desk[i]);
        probe->_waittingPokerValueList = c.waiting;
        probe->_dynamicAdjustCOptionRateAddation = c.addition;
        engine::Random::ScriptFloats({c.r});
        engine::Random::ScriptInts({1});
        bool option = !c.wantedOption;
        testing_support::LogCapture log;
        EXPECT_EQ(probe->GetNextRepertoryPokerValue(option), c.expected) << c.name;
        EXPECT_EQ(option, c.wantedOption) << c.name;
        engine::Random::ClearScript();
    }
}

TEST_F(MPlayGameValueDrawTest, StockToHandDrawsRunsAdjusterCAndOnLevelTwoGivesAMove) {
    LoadTable("Lurix.LevelSheetData", "AllLevels", Json::array({LevelRow(2, 2)}));
    const auto record = levels()->GetLevelDynamicData(2);
    struct LevelProbe : Probe {
        void Level(const std::shared_ptr<MLevelDynamicData>& r) { _levelRowData = r; }
    };
    for (const bool levelTwo : {false, true}) {
        auto probe = std::make_shared<LevelProbe>();
        if (levelTwo) probe->Level(record);
        probe->_currentDiffultyPoint = 100;
        probe->Playable(1, 205);
        probe->Hand(309);
        probe->_waittingPokerValueList = {104, 110, 412, 113};
        probe->Stock(2);
        // A non-option is drawn (r above 0.25); level 2 then takes the one option at once.
        engine::Random::ScriptFloats({0.9f});
        engine::Random::ScriptInts({0, 0});
        std::vector<int32_t> changes;
        probe->onRepertoryPokerChange += [&](int32_t count) { changes.push_back(count); };
        EXPECT_FLOAT_EQ(probe->OpenRepertoryPoker(), MHeadlessPokerView::kStockToHand);
        const int32_t hand = probe->currentHandPoker()->pokerValue();
        EXPECT_EQ(hand, levelTwo ? 104 : 110) << levelTwo;
        EXPECT_EQ(probe->_continuationNotOptionPokerTimes, levelTwo ? 0 : 1);
        EXPECT_EQ(changes, std::vector<int32_t>{1});
        // The hand value left the waiting pool and shows; the old hand went to the collect pile.
        EXPECT_EQ(
            std::count(probe->_waittingPokerValueList.begin(), probe->_waittingPokerValueList.end(), hand),
            0);
        EXPECT_EQ(probe->_showingPokerValueList.back(), hand);
        ASSERT_EQ(probe->_pokerValue2DespelRoundDict.size(), 1u);
        EXPECT_EQ(probe->_pokerValue2DespelRoundDict.front().first, 309);
        engine::Random::ClearScript();
    }
    // An empty stock hands out nothing.
    EXPECT_EQ(NewProbe()->OpenRepertoryPoker(), 0.0f);
}

TEST_F(MPlayGameValueDrawTest, RecyclingNeedsAFullDeckAndTenMovesAndAHiddenValue) {
    struct Case {
        int32_t cards;
        int32_t collectedAt;
        bool visible;
        bool recycled;
    };
    const Case cases[] = {
        {51, 0, false, false}, {52, 0, false, true}, {52, 1, false, false}, {52, 0, true, false}};
    for (const Case& c : cases) {
        const auto probe = NewProbe();
        probe->Hand(c.visible ? 307 : 101);
        probe->Stock(c.cards);
        probe->CollectedSet(307, c.collectedAt);
        probe->_currentRound = 10;
        probe->CheckPokerValueUseLoop();
        const bool back = !probe->_waittingPokerValueList.empty();
        EXPECT_EQ(back, c.recycled) << c.cards << " " << c.collectedAt << " " << c.visible;
        EXPECT_EQ(probe->_pokerValue2DespelRoundDict.empty(), c.recycled);
    }
}

TEST_F(MPlayGameValueDrawTest, AdjustersMoveThePointWithinItsBounds) {
    // A: a four-card board gives a milestone for every cleared desk card; undoing takes it back.
    auto a = NewProbe();
    a->_initDeskPokerCount = 4;
    const auto card = a->Playable(1, 101);
    a->_piles.Collect(card);
    a->DynamicAdjustDiffultyPointA(false);
    EXPECT_EQ(a->currentDiffultyPoint(), 105);
    a->_piles.TakeCollected();
    a->DynamicAdjustDiffultyPointA(true);
    EXPECT_EQ(a->currentDiffultyPoint(), 100);

    // B: five in a row +10; a stock draw takes it back; an undo at 0 takes 10 and leaves 4.
    auto b = NewProbe();
    for (int i = 0; i < 6; ++i) b->DynamicAdjustDiffultyPointB(false);
    EXPECT_EQ(b->currentDiffultyPoint(), 110);
    EXPECT_EQ(b->_comboTimesForDiffulty, 5);
    b->ResetDiffultyStreak();
    EXPECT_EQ(b->currentDiffultyPoint(), 100);
    b->DynamicAdjustDiffultyPointB(true);
    EXPECT_EQ(b->currentDiffultyPoint(), 90);
    EXPECT_EQ(b->_comboTimesForDiffulty, 4);

    // C: the run of unhelpful draws and its addition.
    auto c = NewProbe();
    const std::vector<std::pair<bool, float>> draws = {{false, 0},    {false, 0},   {false, 0.2f},
                                                       {false, 0.4f}, {true, 0.0f}, {false, 0.2f},
                                                       {true, 0},     {true, 0}};
    for (const auto& [option, addition] : draws) {
        c->DynamicAdjustDiffultyPointC(option);
        EXPECT_NEAR(c->_dynamicAdjustCOptionRateAddation, addition, 1e-6f);
    }

    // Bounds.
    auto high = NewProbe(198);
    for (int i = 0; i < 5; ++i) high->DynamicAdjustDiffultyPointB(false);
    EXPECT_EQ(high->currentDiffultyPoint(), 200);
    auto low = NewProbe(3);
    low->DynamicAdjustDiffultyPointB(true);
    EXPECT_EQ(low->currentDiffultyPoint(), 0);
}

TEST_F(MPlayGameValueDrawTest, PoolRulesMoveValuesBetweenWaitingShowingAndCollected) {
    const auto p = NewProbe();
    p->_waittingPokerValueList = {101, 202, 303};
    p->PoolOnFaceUp(202);
    EXPECT_EQ(p->_waittingPokerValueList, (std::vector<int32_t>{101, 303}));
    EXPECT_EQ(p->_showingPokerValueList, (std::vector<int32_t>{202}));
    p->_currentRound = 4;
    p->PoolOnCollected(202);
    EXPECT_TRUE(p->_showingPokerValueList.empty());
    EXPECT_EQ(p->_pokerValue2DespelRoundDict, (std::vector<std::pair<int32_t, int32_t>>{{202, 4}}));
    p->PoolOnHand(202);
    EXPECT_TRUE(p->_pokerValue2DespelRoundDict.empty());
    p->PoolOnValueChange(202, 303);
    EXPECT_EQ(p->_showingPokerValueList, (std::vector<int32_t>{303}));
    EXPECT_EQ(p->_waittingPokerValueList, (std::vector<int32_t>{101, 202}));
    p->PoolOnFaceDown(303);
    EXPECT_TRUE(p->_showingPokerValueList.empty());
}

}  // namespace
}  // namespace Lurix

// The value draw as the play runs it, with the scripted random source: the stock draw over the
// desk's playable cards, a stock card drawn to the hand (adjuster C, the level that always hands
// out a move), recycling on a full deck, and adjuster A counting the piles.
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
    using MPlayGame::_currentRound;
    using MPlayGame::_deskPokersList;
    using MPlayGame::_handPoker;
    using MPlayGame::_initDeskPokerCount;
    using MPlayGame::_piles;
    using MPlayGame::_repertoryPokerList;
    using MPlayGame::_valueDraw;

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
        probe->_valueDraw.SetPoint(point);
        return probe;
    }
};

TEST_F(MPlayGameValueDrawTest, StockDrawCountsPlayableDeskCardsAndTheRunAddition) {
    struct Case {
        const char* name;
        std::vector<int32_t> desk;
        std::vector<int32_t> waiting;
        int32_t unhelpful;
        float r;
        bool wantedOption;
        int32_t expected;
    };
    // Desk: the 5 of hearts; 104 and 306 connect to it.
    const std::vector<Case> cases = {
        {"ratio 0.5 plus 0.4 takes 0.9", {205}, {104, 110, 306, 412}, 4, 0.9f, true, 306},
        {"just above", {205}, {104, 110, 306, 412}, 4, 0.91f, false, 412},
        {"no option: the addition does not apply", {205}, {110, 412}, 4, 0.01f, false, 412},
        {"no option and r exactly 0 still wants one",
         {205},
         {110, 412},
         0,
         0.0f,
         true,
         MDefine::allPokerValue()[1]},
        {"no playable card: no option", {}, {104, 110}, 0, 0.3f, false, 110},
    };
    for (const Case& c : cases) {
        const auto probe = NewProbe();
        for (size_t i = 0; i < c.desk.size(); ++i) probe->Playable(static_cast<int32_t>(i + 1), c.desk[i]);
        probe->_valueDraw.waiting() = c.waiting;
        // Each unhelpful draw past the second adds 0.2.
        for (int32_t n = 0; n < c.unhelpful; ++n) probe->_valueDraw.AdjustC(false);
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
        probe->_valueDraw.SetPoint(100);
        probe->Playable(1, 205);
        probe->Hand(309);
        probe->_valueDraw.waiting() = {104, 110, 412, 113};
        probe->Stock(2);
        // A non-option is drawn (r above 0.25); level 2 then takes the one option at once.
        engine::Random::ScriptFloats({0.9f});
        engine::Random::ScriptInts({0, 0});
        std::vector<int32_t> changes;
        probe->onRepertoryPokerChange += [&](int32_t count) { changes.push_back(count); };
        EXPECT_FLOAT_EQ(probe->OpenRepertoryPoker(), MHeadlessPokerView::kStockToHand);
        const int32_t hand = probe->currentHandPoker()->pokerValue();
        EXPECT_EQ(hand, levelTwo ? 104 : 110) << levelTwo;
        EXPECT_EQ(probe->_valueDraw.unhelpfulDraws(), levelTwo ? 0 : 1);
        EXPECT_EQ(changes, std::vector<int32_t>{1});
        // The hand value left the waiting pool and shows; the old hand went to the collect pile.
        const auto& pools = probe->valueDraw();
        EXPECT_EQ(std::count(pools.waiting().begin(), pools.waiting().end(), hand), 0);
        EXPECT_EQ(pools.showing().back(), hand);
        ASSERT_EQ(pools.collected().size(), 1u);
        EXPECT_EQ(pools.collected().front().first, 309);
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
        probe->_valueDraw.CollectedSet(307, c.collectedAt);
        probe->_currentRound = 10;
        probe->CheckPokerValueUseLoop();
        const bool back = !probe->valueDraw().waiting().empty();
        EXPECT_EQ(back, c.recycled) << c.cards << " " << c.collectedAt << " " << c.visible;
        EXPECT_EQ(probe->valueDraw().collected().empty(), c.recycled);
    }
}

TEST_F(MPlayGameValueDrawTest, AdjusterACountsTheDeskCardsInThePiles) {
    // A four-card board gives a milestone for every cleared desk card; undoing takes it back.
    auto a = NewProbe();
    a->_initDeskPokerCount = 4;
    const auto card = a->Playable(1, 101);
    a->_piles.Collect(card);
    a->DynamicAdjustDiffultyPointA(false);
    EXPECT_EQ(a->currentDiffultyPoint(), 105);
    a->_piles.TakeCollected();
    a->DynamicAdjustDiffultyPointA(true);
    EXPECT_EQ(a->currentDiffultyPoint(), 100);
}

}  // namespace
}  // namespace Lurix

// The deck and difficulty on their own, with the scripted random source: the option threshold
// by difficulty point, the desk draw with its fallbacks, the pool rules, the three adjusters and
// the bounds of the point.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/base/EItem.h"
#include "game/base/MDefine.h"
#include "game/play/MPlayValueDraw.h"
#include "game/rewards/tables/Tool_basketSheetData.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

MPlayValueDraw AtPoint(int32_t point) {
    MPlayValueDraw draw;
    draw.SetPoint(point);
    return draw;
}

TEST(MPlayValueDrawTest, DifficultyFactorFromZeroTo200) {
    const std::vector<std::pair<int32_t, float>> table = {{0, 1.54f},     {25, 1.4424f},  {50, 1.3188f},
                                                          {75, 1.1684f},  {100, 1.0f},    {125, 0.8316f},
                                                          {150, 0.6812f}, {175, 0.5576f}, {200, 0.46f}};
    for (const auto& [point, factor] : table)
        EXPECT_NEAR(MPlayValueDraw::DifficultyFactor(point), factor, 1e-4f) << point;
    // Beyond the worked-out points the factor is computed the same way.
    EXPECT_NEAR(MPlayValueDraw::DifficultyFactor(-100), 1.0f + 1.2f * 63.434948f / 100.0f, 1e-4f);
    // No bias once every waiting value is an option, and no comparison without a waiting value.
    EXPECT_FLOAT_EQ(MPlayValueDraw::OptionThreshold(4, 4, 0), 1.0f);
    EXPECT_LT(MPlayValueDraw::OptionThreshold(0, 0, 100), 0.0f);
    EXPECT_FLOAT_EQ(MPlayValueDraw::OptionThreshold(1, 4, 100), 0.25f);
}

TEST(MPlayValueDrawTest, DeskDrawPicksTheWantedKindOrFallsBack) {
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
        auto draw = AtPoint(100);
        draw.waiting() = c.waiting;
        for (const auto& [value, round] : c.collected) draw.CollectedSet(value, round);
        engine::Random::ScriptFloats({c.r});
        engine::Random::ScriptInts({c.index});
        testing_support::LogCapture log;
        EXPECT_EQ(draw.DeskValue(c.hand), c.expected) << c.name;
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "没有合理的可用牌……"), c.error) << c.name;
        EXPECT_EQ(draw.waiting(), c.waiting) << "the draw itself changes no pool";
        EXPECT_EQ(draw.collected(), c.collected) << c.name;
        engine::Random::ClearScript();
    }
}

TEST(MPlayValueDrawTest, PoolRulesMoveValuesBetweenWaitingShowingAndCollected) {
    MPlayValueDraw p;
    p.waiting() = {101, 202, 303};
    p.OnFaceUp(202);
    EXPECT_EQ(p.waiting(), (std::vector<int32_t>{101, 303}));
    EXPECT_EQ(p.showing(), (std::vector<int32_t>{202}));
    p.OnCollected(202, 4);
    EXPECT_TRUE(p.showing().empty());
    EXPECT_EQ(p.collected(), (MPlayValueDraw::CollectedMap{{202, 4}}));
    p.OnCollected(202, 6);
    EXPECT_EQ(p.collected(), (MPlayValueDraw::CollectedMap{{202, 6}})) << "overwritten, not added";
    p.OnHand(202);
    EXPECT_TRUE(p.collected().empty());
    p.OnValueChange(202, 303);
    EXPECT_EQ(p.showing(), (std::vector<int32_t>{303}));
    EXPECT_EQ(p.waiting(), (std::vector<int32_t>{101, 202}));
    p.OnFaceDown(303);
    EXPECT_TRUE(p.showing().empty());
    p.ShowAgain(303);
    p.ShowAgain(303);
    EXPECT_EQ(p.showing(), (std::vector<int32_t>{303})) << "shown once";
    // Value 0 (keys, reward and wild cards) moves nothing.
    p.OnFaceUp(0);
    p.OnCollected(0, 7);
    EXPECT_EQ(p.showing(), (std::vector<int32_t>{303}));
    EXPECT_TRUE(p.collected().empty());
    // A new board: the whole deck waits again but for the held value.
    p.RefillWaiting(113);
    EXPECT_EQ(p.waiting().size(), 51u);
    EXPECT_FALSE(p.waiting().Contains(113));
    p.ClearPools();
    EXPECT_TRUE(p.waiting().empty());
    EXPECT_TRUE(p.showing().empty());
}

TEST(MPlayValueDrawTest, AdjustersMoveThePointWithinItsBounds) {
    // A: a four-card board gives a milestone for every cleared desk card; fewer cleared takes it
    // back. On 30 cards a milestone needs 7 cleared.
    auto a = AtPoint(100);
    a.AdjustA(1, 4);
    EXPECT_EQ(a.point(), 105);
    a.AdjustA(0, 4);
    EXPECT_EQ(a.point(), 100);
    auto thirty = AtPoint(100);
    thirty.AdjustA(6, 30);
    EXPECT_EQ(thirty.point(), 100);
    thirty.AdjustA(7, 30);
    EXPECT_EQ(thirty.point(), 105);

    // B: five in a row +10; a stock draw takes it back; an undo at 0 takes 10 and leaves 4.
    auto b = AtPoint(100);
    for (int i = 0; i < 6; ++i) b.AdjustB(false);
    EXPECT_EQ(b.point(), 110);
    EXPECT_EQ(b.streak(), 5);
    b.ResetStreak();
    EXPECT_EQ(b.point(), 100);
    b.AdjustB(true);
    EXPECT_EQ(b.point(), 90);
    EXPECT_EQ(b.streak(), 4);

    // C: the run of unhelpful draws and its addition.
    MPlayValueDraw c;
    const std::vector<std::pair<bool, float>> draws = {{false, 0},    {false, 0},   {false, 0.2f},
                                                       {false, 0.4f}, {true, 0.0f}, {false, 0.2f},
                                                       {true, 0},     {true, 0}};
    for (const auto& [option, addition] : draws) {
        c.AdjustC(option);
        EXPECT_NEAR(c.optionAddition(), addition, 1e-6f);
    }

    // The tool basket's booster scores.
    Tool_basketRowData basket;
    basket.WildCard = 7;
    basket.fiveCard = 11;
    basket.undo = 13;
    auto boosted = AtPoint(100);
    for (const EItem item : {EItem::WILD_POKER, EItem::ADD_FIVE_POKER, EItem::UNDO_PROP, EItem::GOLD})
        boosted.AddBoosterScore(static_cast<int32_t>(item), basket);
    EXPECT_EQ(boosted.point(), 131);

    // Bounds.
    auto high = AtPoint(198);
    for (int i = 0; i < 5; ++i) high.AdjustB(false);
    EXPECT_EQ(high.point(), 200);
    auto low = AtPoint(3);
    low.AdjustB(true);
    EXPECT_EQ(low.point(), 0);

    // The play ends: the adjusters start over, the point stays.
    b.ResetAdjusters();
    EXPECT_EQ(b.streak(), 0);
    EXPECT_EQ(b.point(), 90);
}

}  // namespace
}  // namespace Lurix

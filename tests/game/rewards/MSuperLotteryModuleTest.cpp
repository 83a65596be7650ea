// The super lottery's period, its quality and reward draws with the two repeat rules, and the
// rows of the five-spins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "framework/core/V.h"
#include "game/rewards/tables/Super_lotterySheetData.h"
#include "tests/game/rewards/RewardsFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

using Quality = ESuperLotteryRewardQuality;
using engine::Json;

// The fixture loads small spin and reward tables and scripts the random numbers, so each draw has
// one known result. A single draw takes floats to choose the quality and then an int to pick
// within it. The last two qualities and reward keys are kept in the archive, so successive draws
// in a test influence one another.
class MSuperLotteryModuleTest : public RewardsTest {
  protected:
    void SetUp() override {
        RewardsTest::SetUp();
        Spins();
    }

    static void Spins() {
        // The shares add up to 1: numbers below 0.5 hit Normal, those up to 0.8 Good and the rest
        // Best. The tests choose numbers well inside these bands.
        Json rows = Json::array({{{"key", 1001},
                                  {"count", 1},
                                  {"probabilityList", {0.5, 0.3, 0.2}},
                                  {"rewardNumList", Json::array()},
                                  {"productKey", 80001},
                                  {"offers", 0}}});
        // The three five-spin rows differ in product and offer alone. Their rewardNumList {3, 1,
        // 1} fixes how many rewards of each quality are drawn.
        for (const auto& [key, product, offer] :
             {std::tuple{1002, 80002, 20}, {1003, 80003, 10}, {1004, 80004, 0}})
            rows.push_back({{"key", key},
                            {"count", 5},
                            {"probabilityList", {0.5, 0.3, 0.2}},
                            {"rewardNumList", {3, 1, 1}},
                            {"productKey", product},
                            {"offers", offer}});
        LoadTable("Lurix.Super_lotterySheetData", "Super_lottery", rows);
    }
    // Reward k (from 1) pays 10 k coins; by default two rewards of each quality.
    static void Rewards(const std::vector<int32_t>& qualities = {1, 1, 2, 2, 3, 3}) {
        Json rows = Json::array();
        for (size_t i = 0; i < qualities.size(); ++i) {
            const int32_t key = static_cast<int32_t>(i) + 1;
            // The coins show which reward was paid: key 3 pays 30, key 4 pays 40.
            rows.push_back({{"key", key},
                            {"index", key - 1},
                            {"quality", qualities[i]},
                            {"rewardList", Json::array({{{"list", {10001, 10 * key}}}})}});
        }
        LoadTable("Lurix.Super_lottery_rewardSheetData", "Super_lottery_reward", rows);
    }
    // One single draw with these numbers: the shares' floats, then the pick in the quality.
    static int32_t Draw(const std::vector<float>& r, int32_t pick = 0) {
        // One float is queued for each attempt, as an excluded quality can make the draw ask for
        // another number.
        for (const float v : r) engine::Random::ScriptFloats({v});
        engine::Random::ScriptInts({pick});
        EXPECT_TRUE(super()->GetReward(1001));
        // The key is read before the list is cleared. Clearing leaves the repeat memory alone, so
        // the next Draw still knows this one.
        const int32_t key = super()->unclaimedRewardList().back()->key;
        super()->ClearUnclaimedRewards();
        // Numbers left unused would otherwise be taken by the next draw.
        engine::Random::ClearScript();
        return key;
    }
    static Quality QualityOf(int32_t key) {
        // Holds for the default table alone, where keys 1 and 2 are Normal, 3 and 4 Good, 5 and 6
        // Best.
        return key <= 2 ? Quality::Normal : key <= 4 ? Quality::Good : Quality::Best;
    }
};

TEST_F(MSuperLotteryModuleTest, TheThirdSingleDrawAvoidsTheQualityOfTheTwoBeforeItExceptGood) {
    Rewards();
    struct Case {
        const char* name;
        std::vector<std::pair<float, int32_t>> before;
        std::vector<float> third;
        Quality expected;
    };
    // The two earlier draws pick different rewards, 0 then 1, so the key rule stays out of it.
    // After two Best, 0.95 and 0.99 are thrown away and 0.7 gives Good. After two Normal there is
    // no new number: 0.3 falls in Normal's share and counts as Good.
    const std::vector<Case> cases = {
        {"two Best, a low number", {{0.9f, 0}, {0.95f, 1}}, {0.4f}, Quality::Normal},
        {"two Best, Best's numbers are drawn again",
         {{0.9f, 0}, {0.95f, 1}},
         {0.95f, 0.99f, 0.7f},
         Quality::Good},
        {"two Normal, Normal's share goes to Good", {{0.1f, 0}, {0.2f, 1}}, {0.3f}, Quality::Good},
        {"two Normal, above Good's share", {{0.1f, 0}, {0.2f, 1}}, {0.9f}, Quality::Best},
        {"Good a third time", {{0.6f, 0}, {0.7f, 1}}, {0.75f}, Quality::Good},
    };
    for (const Case& c : cases) {
        // Qualities and keys are both forgotten, or the draws of one case would count as history
        // for the next.
        archive()->_lastRewardQuality = archive()->_last2RewardQuality = Quality::Null;
        archive()->setLastRewardKey(-1);
        archive()->setLast2RewardKey(-1);
        for (const auto& [r, pick] : c.before) Draw({r}, pick);
        EXPECT_EQ(QualityOf(Draw(c.third)), c.expected) << c.name;
    }
}

TEST_F(MSuperLotteryModuleTest, TheSameRewardTwiceIsNotDrawnAThirdTimeWhileItsQualityHasAnother) {
    Rewards();
    EXPECT_EQ(Draw({0.6f}, 0), 3);
    EXPECT_EQ(Draw({0.6f}, 0), 3);
    // With 3 drawn twice, Good holds just reward 4, so pick 0 now lands on it.
    EXPECT_EQ(Draw({0.6f}, 0), 4) << "3 is taken out of Good";
    EXPECT_EQ(archive()->lastRewardKey(), 4);
    // The memory shifts by one with each single draw: 4 comes in, one 3 moves back and the older 3
    // drops out.
    EXPECT_EQ(archive()->last2RewardKey(), 3);
    EXPECT_EQ(Items(EItem::GOLD), 30 + 30 + 40) << "each draw is granted as it is drawn";
}

TEST_F(MSuperLotteryModuleTest, TheKeyRuleNeverEmptiesAQuality) {
    // Key 3 is the one Good reward here. Taking it out would leave nothing to pick from, so the
    // rule gives way.
    Rewards({1, 1, 2, 3, 3});
    EXPECT_EQ(Draw({0.6f}), 3);
    EXPECT_EQ(Draw({0.6f}), 3);
    EXPECT_EQ(Draw({0.6f}), 3) << "Good's only reward stays drawable";
}

TEST_F(MSuperLotteryModuleTest, ARestartForgetsTheQualitiesAndKeepsTheKeys) {
    Rewards();
    Draw({0.9f}, 0);
    // Both draws gave reward 5, which leaves two Best qualities and two equal keys in memory.
    Draw({0.9f}, 0);
    // A new launch: the qualities are not saved, the keys are.
    archive()->_lastRewardQuality = archive()->_last2RewardQuality = Quality::Null;
    // With the qualities gone, 0.9 hits Best at the first try. The keys still hold 5 twice, so
    // pick 0 falls on 6.
    EXPECT_EQ(Draw({0.9f}, 0), 6) << "Best may come again, but not reward 5";
}

TEST_F(MSuperLotteryModuleTest, BestTakenOutWithNothingElseToHitGivesNormalAfterAThousandDraws) {
    // Nothing is scripted here, so the numbers come from the generator; the seed makes the run
    // repeatable.
    engine::Random::SetSeed(7);
    // The second argument is the quality to avoid. Best holds the whole share, so each number hits
    // it and is drawn again until the tries run out.
    EXPECT_EQ(super()->RandomGetQuality({0, 0, 1}, Quality::Best), Quality::Normal);
    // Avoiding Normal needs no repeats: its whole share passes to Good.
    EXPECT_EQ(super()->RandomGetQuality({1, 0, 0}, Quality::Normal), Quality::Good);
}

TEST_F(MSuperLotteryModuleTest, AFiveSpinWithFixedNumbersDrawsThreeNormalOneGoodOneBestInOrder) {
    Rewards();
    // No reward in the table has key 9, so any write to the memory would show.
    archive()->setLastRewardKey(9);
    // Five picks and no floats, because the row fixes the qualities. Normal takes 0, 1, 0 for keys
    // 1, 2, 1, Good takes 1 for key 4 and Best takes 0 for key 5.
    engine::Random::ScriptInts({0, 1, 0, 1, 0});
    ASSERT_TRUE(super()->GetReward(1002));
    std::vector<int32_t> keys;
    for (const auto& row : super()->unclaimedRewardList()) keys.push_back(row->key);
    EXPECT_EQ(keys, (std::vector<int32_t>{1, 2, 1, 4, 5}));
    EXPECT_EQ(archive()->lastRewardKey(), 9) << "a multiple draw leaves the repeat memory alone";
    EXPECT_EQ(archive()->_lastRewardQuality, Quality::Null);
}

TEST_F(MSuperLotteryModuleTest, FiveSpinsStepThroughThreeRowsAndTheirProducts) {
    std::vector<std::pair<int32_t, int32_t>> seen;
    // Four counts for three rows: count 3 comes back to the first row, 1002.
    for (int32_t count = 0; count < 4; ++count) {
        archive()->setSuperLotteryTurnFiveCount(count);
        seen.emplace_back(super()->fiveLotteryKey(), super()->GetProductKey(super()->fiveLotteryKey()));
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int32_t>>{
                        {1002, 80002}, {1003, 80003}, {1004, 80004}, {1002, 80002}}));
    EXPECT_EQ(super()->ProductKey2LotteryKey(80001), 1001);
}

TEST_F(MSuperLotteryModuleTest, MissingDataDrawsNothingAndSaysWhy) {
    // No reward has quality 3, so a draw that hits Best finds nothing to give.
    Rewards({1, 1, 2, 2});
    // Created before the calls, so that their log lines are caught.
    testing_support::LogCapture log;
    EXPECT_FALSE(super()->GetReward(999));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "不存在转盘抽奖数据：key=999"));
    EXPECT_EQ(super()->ProductKey2LotteryKey(12345), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "不存在对应的转盘抽奖规则：12345"));
    // 0.95 falls in Best's share, the one without rewards. The draw fails and does not fall back
    // to another quality.
    engine::Random::ScriptFloats({0.95f});
    EXPECT_FALSE(super()->GetReward(1001));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "不存在该奖励档位：Best"));
    EXPECT_TRUE(super()->unclaimedRewardList().empty());
}

TEST_F(MSuperLotteryModuleTest, AWeekDayPeriodStartsOnAListedDayAndResetsTheSpinCountsOnlyWhenItRestarts) {
    // Sunday is 0, so Friday to Sunday runs over the wrap from 6 to 0. A start on Saturday
    // therefore counts 2 days.
    Schedule(1, {5, 6, 0});
    archive()->setSuperLotteryTurnFiveCount(2);
    At(2027, 1, 2, 9);  // Saturday
    EXPECT_TRUE(super()->LotteryIsOpen());
    EXPECT_EQ(archive()->superLotteryOpenDays(), 2);
    EXPECT_EQ(archive()->superLotteryTurnFiveCount(), 0);
    // A read inside the running period must leave this 1 alone, while Friday's new period sets it
    // to 0.
    archive()->setSuperLotteryTurnFiveCount(1);
    At(2027, 1, 3, 23, 59, 59);
    EXPECT_TRUE(super()->LotteryIsOpen());
    EXPECT_EQ(archive()->superLotteryTurnFiveCount(), 1);
    EXPECT_EQ(super()->LastDayTime(), 1);
    At(2027, 1, 5);  // Tuesday
    EXPECT_FALSE(super()->LotteryIsOpen());
    At(2027, 1, 8, 8);  // Friday
    EXPECT_TRUE(super()->LotteryIsOpen());
    EXPECT_EQ(archive()->superLotteryOpenDays(), 3);
    EXPECT_EQ(archive()->superLotteryTurnFiveCount(), 0);
    EXPECT_EQ(Items(EItem::SUPER_LOTTERY_ONE), 0) << "a period grants nothing";
}

TEST_F(MSuperLotteryModuleTest, AScheduleOtherThanWeekDaysStaysClosedWithItsLine) {
    // This schedule opens the ordinary wheel for seven days; here it is refused with a logged
    // error.
    Schedule(2, {7});
    testing_support::LogCapture log;
    At(2027, 1, 2);
    EXPECT_FALSE(super()->LotteryIsOpen());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "未配置的开放周期"));
}

}  // namespace
}  // namespace Lurix

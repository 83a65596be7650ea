// The tool basket's period, its closing on the event ladders and the time left.
#include <gtest/gtest.h>

#include "framework/core/V.h"
#include "game/base/MLevelModule.h"
#include "game/rewards/tables/Tool_basketSheetData.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace Lurix {
namespace {

// The tests share the fixture's one booted basket, and since ToolBasketIsOpen also records the
// opening in the archive, each test asks it in time order.
class MToolBasketModuleTest : public RewardsTest {};

// The schedule lists week days with Sunday as 0, so {5, 6, 0} is one period from Friday to Sunday
// that wraps past the end of the week.
TEST_F(MToolBasketModuleTest, AWeekDayPeriodKeepsTheLevelAndTheNextPeriodEmptiesTheBasket) {
    Schedule(1, {5, 6, 0});
    archive()->setToolBasketLevel(3);
    archive()->setToolBasketOriginalLevel(2);
    At(2027, 1, 2, 18);  // Saturday
    EXPECT_TRUE(basket()->ToolBasketIsOpen());
    EXPECT_EQ(archive()->toolBasketOpenDays(), 2);
    EXPECT_EQ(archive()->firstOpenToolBasketDateTime().ticks(), Now().ticks());
    EXPECT_EQ(archive()->toolBasketLevel(), 3) << "the first opening grants and resets nothing";
    // Seconds from the opening to the midnight that ends Sunday: two days less the 18 hours of
    // Saturday already gone, 172800 - 64800 = 108000, or 30 hours.
    EXPECT_EQ(basket()->GetTotalTime(), 2 * 86400 - 18 * 3600);
    At(2027, 1, 6);  // Wednesday
    EXPECT_FALSE(basket()->ToolBasketIsOpen());
    EXPECT_EQ(archive()->toolBasketLevel(), 3);
    At(2027, 1, 8, 7);  // Friday
    EXPECT_TRUE(basket()->ToolBasketIsOpen());
    // A new period puts both levels back to 1, and the open days now count Friday to Sunday, 3
    // instead of the 2 left on Saturday.
    EXPECT_EQ(archive()->toolBasketLevel(), 1);
    EXPECT_EQ(archive()->toolBasketOriginalLevel(), 1);
    EXPECT_EQ(archive()->toolBasketOpenDays(), 3);
}

TEST_F(MToolBasketModuleTest, TheEventLaddersCloseTheBasketWithItsLevelKept) {
    Schedule(2, {7});
    At(2027, 1, 2);
    archive()->setToolBasketLevel(3);
    const auto levels = V::Module<MLevelModule>();
    struct Case {
        ELevel ladder;
        bool open;
    };
    // The cases run in this order on one basket: after three closed ladders AllLevels must open it
    // again with level 3, so a closing by ladder must not count as the end of a period.
    for (const Case& c : {Case{ELevel::FestivalLevels, false}, Case{ELevel::ActivityLevels, false},
                          Case{ELevel::MonthlyLevels, false}, Case{ELevel::AllLevels, true},
                          Case{ELevel::ExpertLevels, true}}) {
        levels->e_level = c.ladder;
        EXPECT_EQ(basket()->ToolBasketIsOpen(), c.open) << static_cast<int>(c.ladder);
        EXPECT_EQ(archive()->toolBasketLevel(), 3);
    }
}

TEST_F(MToolBasketModuleTest, TheTimeLeftIsHalfwayThroughATwoDayPeriodAfterOneDay) {
    Schedule(2, {2});
    At(2027, 1, 2, 10);
    ASSERT_TRUE(basket()->ToolBasketIsOpen());
    At(2027, 1, 3, 10);
    EXPECT_FLOAT_EQ(
        static_cast<float>(basket()->RemainingTime()) / static_cast<float>(basket()->GetTotalTime()) * 100,
        50);
    EXPECT_EQ(MToolBasketModule::TimeText(basket()->RemainingTime()), "24:00:00");
    EXPECT_EQ(MToolBasketModule::TimeText(-5), "00:00:00");
    // Exactly 48 hours after the opening the basket is already shut: the end of the period is not
    // part of it.
    At(2027, 1, 4, 10);
    EXPECT_FALSE(basket()->ToolBasketIsOpen());
}

TEST_F(MToolBasketModuleTest, RowsAreFoundByLevel) {
    LoadTable("Lurix.Tool_basketSheetData", "Tool_basket",
              engine::Json::array(
                  {{{"key", 7}, {"level", 2}, {"rewardImage", {"a", "b"}}}, {{"key", 8}, {"level", 1}}}));
    // A fresh archive stands at basket level 1, so the row with key 8 is found although it comes
    // second in the table.
    EXPECT_EQ(basket()->GetToolBasketData()->key, 8);
    EXPECT_EQ(basket()->GetToolBasketDataWithLevel(2)->rewardImage.size(), 2u);
    EXPECT_FALSE(basket()->GetToolBasketDataWithLevel(3));
}

}  // namespace
}  // namespace Lurix

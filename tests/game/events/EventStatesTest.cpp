// The events' states as the folders outside them ask for them: the registered Festival and
// Monthly modules themselves, and closed with no module registered.
#include <gtest/gtest.h>

#include "game/base/MEventStates.h"
#include "tests/game/events/EventsFixture.h"

namespace Lurix {
namespace {

constexpr int32_t kFestival = 5;
constexpr int32_t kMonthly = 6;

using EventStatesTest = EventsTest;

TEST_F(EventStatesTest, TheStatesAreTheRegisteredModules) {
    EXPECT_EQ(V::Module<MFestivalState>(), festival());
    EXPECT_EQ(V::Module<MMonthlyState>(), monthly());
    Schedule({{kFestival, 3, {7}, false}, {kMonthly, 3, {30}}});
    EXPECT_FALSE(MFestivalState::IsOpen());
    EXPECT_TRUE(MMonthlyState::IsOpen());
    EXPECT_NE(archive()->firstOpenMonthlyDateTime().ticks(), 0) << "the open test started the period";
    EXPECT_EQ(V::Module<MMonthlyState>()->maxEnergy(), 5);
}

TEST(EventStatesWithoutModulesTest, ClosedWithNothingRegistered) {
    ASSERT_EQ(V::Module<MFestivalState>(), nullptr);
    EXPECT_FALSE(MFestivalState::IsOpen());
    EXPECT_FALSE(MMonthlyState::IsOpen());
}

}  // namespace
}  // namespace Lurix

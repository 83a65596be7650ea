// The rewarded-video plan: blocks of `period` levels from the due entry, `count` distinct levels
// drawn among the first period - 1 of a block, unchanged inside a block, and entries that cannot
// be drawn skipped with an error instead of looping.
#include <gtest/gtest.h>

#include "game/monetisation/MIncentiveVideoPlan.h"
#include "game/monetisation/tables/Incentive_videoSheetData.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

std::shared_ptr<Incentive_videoRowData> Row(int32_t key, std::vector<BaseIntList> appear) {
    auto row = std::make_shared<Incentive_videoRowData>();
    row->key = key;
    row->appear = std::move(appear);
    return row;
}

TEST(MIncentiveVideoPlanTest, ABlockStartDrawsDistinctLevelsAndInsideABlockThePlanStays) {
    IncentiveVideoAppearList plan;
    // The draw repeats itself first: a level drawn twice counts once.
    std::vector<int32_t> draws{2, 2, 0};
    size_t next = 0;
    const auto draw = [&](int32_t bound) {
        EXPECT_EQ(bound, 4) << "period - 1 candidates";
        return draws[next++ % draws.size()];
    };
    const auto rows = {Row(1002, {{{1, 5, 2}}}), Row(1014, {{{20, 2, 1}}})};
    MIncentiveVideoPlan::Calculate(plan, rows, 11, draw);
    ASSERT_EQ(plan.list.size(), 1u) << "1014 has no due entry yet";
    EXPECT_EQ(plan.list[0].key, 1002);
    EXPECT_EQ(plan.list[0].appearLevel, (std::vector<int32_t>{11, 13}));
    EXPECT_TRUE(MIncentiveVideoPlan::IsPlanned(plan, 1002, 13));
    EXPECT_FALSE(MIncentiveVideoPlan::IsPlanned(plan, 1002, 12));

    MIncentiveVideoPlan::Calculate(plan, rows, 12, draw);
    EXPECT_EQ(plan.list[0].appearLevel, (std::vector<int32_t>{11, 13})) << "inside the block";
}

TEST(MIncentiveVideoPlanTest, AnEntryThatCannotBeDrawnIsSkippedWithAnError) {
    testing_support::LogCapture log;
    IncentiveVideoAppearList plan;
    plan.list.push_back({1003, {4}});
    int32_t calls = 0;
    const auto draw = [&](int32_t) { return ++calls, 0; };
    MIncentiveVideoPlan::Calculate(plan, {Row(1003, {{{1, 3, 3}}}), Row(1004, {{{1, 0, 0}}})}, 4, draw);
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(plan.list.size(), 1u);
    EXPECT_EQ(plan.list[0].appearLevel, (std::vector<int32_t>{4})) << "the stored plan stays";
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "appear"), 2);
}

}  // namespace
}  // namespace Lurix

// What the pass screen's items show, case by case: a challenge's bar and text per type, its
// description's arguments, the count the description states, the track's bar pieces, the scroll
// to the reached steps and the perk values.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/core/VTools.h"
#include "game/farmnote/panels/MZuvuNoteChallengeItem.h"
#include "game/farmnote/panels/MZuvuNotePanel.h"
#include "game/farmnote/panels/MZuvuNoteRewardItem.h"
#include "game/farmnote/panels/MZuvuNoteRewardProgress.h"
#include "game/farmnote/tables/FarmnoteSheetData.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {
namespace {

Farmnote_missionRowData Row(int32_t type, std::vector<int32_t> param, int32_t desc = 0) {
    Farmnote_missionRowData row;
    row.type = type;
    row.param = std::move(param);
    row.desc = desc;
    return row;
}

// Counter i holds 100 + i, so that each case shows which counter its bar read.
std::vector<int32_t> Counters() {
    std::vector<int32_t> list;
    for (int32_t i = 0; i < 22; ++i) list.push_back(100 + i);
    return list;
}

TEST(MZuvuNoteChallengeLook, EachTypeReadsItsCounterAgainstItsGoal) {
    struct Case {
        int32_t type;
        std::vector<int32_t> param;
        int32_t counter;  // -1: none
    };
    const Case cases[] = {
        {1, {3}, 0},     {2, {3}, 1},          {3, {3}, 2},          {4, {3}, 3},          {5, {3}, 4},
        {8, {3}, 5},     {12, {3}, 6},         {13, {3}, 7},         {14, {3}, 8},         {15, {3}, 9},
        {16, {3}, 10},   {17, {3}, 11},        {9, {1, 3}, 12},      {9, {3, 3}, 13},      {9, {4, 3}, 14},
        {9, {6, 3}, 15}, {10, {10003, 3}, 16}, {10, {10004, 3}, 17}, {10, {10005, 3}, 18},
    };
    for (const Case& c : cases) {
        const auto look = MZuvuNoteChallengeItem::ProgressLook(Row(c.type, c.param), Counters(), 200, false);
        ASSERT_TRUE(look) << "type " << c.type;
        const int32_t now = 100 + c.counter;
        EXPECT_FLOAT_EQ(look->bar, static_cast<float>(now) / 200.0f) << "type " << c.type;
        // Past its goal a counter reads as counted.
        EXPECT_EQ(look->text, std::to_string(now) + "/200") << "type " << c.type;
    }
    // A day's key-card challenge of four with two counted stands at half.
    std::vector<int32_t> day(22, 0);
    day[13] = 2;
    const auto keys = MZuvuNoteChallengeItem::ProgressLook(Row(9, {3, 4}), day, 4, false);
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->text, "2/4");
    EXPECT_FLOAT_EQ(keys->bar, 0.5f);
}

TEST(MZuvuNoteChallengeLook, LevelEndTypesShowTheirStateAndUnlistedKindsShowNothing) {
    for (const int32_t type : {6, 7, 11}) {
        const auto open = MZuvuNoteChallengeItem::ProgressLook(Row(type, {10003, 1}), Counters(), 1, false);
        const auto done = MZuvuNoteChallengeItem::ProgressLook(Row(type, {10003, 1}), Counters(), 1, true);
        ASSERT_TRUE(open && done);
        EXPECT_EQ(open->text, "0/1");
        EXPECT_FLOAT_EQ(open->bar, 0);
        EXPECT_EQ(done->text, "1/1");
        EXPECT_FLOAT_EQ(done->bar, 1);
    }
    EXPECT_FALSE(MZuvuNoteChallengeItem::ProgressLook(Row(9, {2, 3}), Counters(), 3, false));
    EXPECT_FALSE(MZuvuNoteChallengeItem::ProgressLook(Row(10, {10001, 3}), Counters(), 3, false));
    EXPECT_FALSE(MZuvuNoteChallengeItem::ProgressLook(Row(18, {3}), Counters(), 3, false));
}

TEST(MZuvuNoteChallengeLook, TheDescriptionStatesTheDayCountOrTheSeasonTarget) {
    struct Case {
        int32_t type;
        std::vector<int32_t> param;
        bool daily;
        int32_t expected;
    };
    const Case cases[] = {
        {3, {3, 9}, true, 3}, {9, {3, 4}, true, 4},   {10, {10003, 5}, true, 5}, {11, {10005, 6}, true, 6},
        {3, {3}, false, 17},  {9, {3, 4}, false, 17}, {6, {7}, false, 7},        {11, {10005, 6}, false, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MZuvuNoteChallengeItem::DescriptionCount(Row(c.type, c.param), c.daily, 17), c.expected)
            << "type " << c.type << (c.daily ? " daily" : " season");
}

TEST(MZuvuNoteBarPiece, FillsFromTheStepBefore) {
    struct Case {
        int32_t water;
        int32_t progress;
        std::optional<int32_t> prev;
        bool first;
        float fill;
    };
    const Case cases[] = {
        {10, 20, std::nullopt, true, 0.5f},  // the first piece from 0
        {20, 20, std::nullopt, true, 1},     // reached
        {70, 90, 50, false, 0.5f},           // half way from the step before
        {40, 90, 50, false, 0},              // short of the step before
        {95, 90, 50, false, 1},              // past it
        {60, 90, std::nullopt, false, 0},    // no step before it
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MZuvuNoteRewardProgressItem::Fill(c.water, c.progress, c.prev, c.first), c.fill)
            << c.water << " of " << c.progress;
}

TEST(MZuvuNotePanelRules, TheTrackScrollsByItsReachedStepsAndPerksReadAsPercent) {
    EXPECT_FLOAT_EQ(MZuvuNotePanel::ScrollX(5), 5 * -271.0f - 720.0f);
    EXPECT_EQ(MZuvuNotePanel::PerkText(0.15f), "15<b>%</b>");
    EXPECT_EQ(MZuvuNotePanel::PerkText(0.2f), "20<b>%</b>");
    EXPECT_EQ(MZuvuNotePanel::PerkText(0.125f), "12.5<b>%</b>");
}

class MZuvuNoteTextsTest : public GameTest {};

TEST_F(MZuvuNoteTextsTest, DescriptionsFillTheirPlacesByPosition) {
    BootGame();
    // A run of ranks, each with its comma (the last too).
    EXPECT_EQ(MZuvuNoteChallengeItem::Description(Row(7, {1, 12, 13}, 104107), 0),
              "Play the run 1,Q,K, in one level");
    EXPECT_EQ(MZuvuNoteChallengeItem::Description(Row(9, {3, 4}, 104109), 4), "Collect 4 key cards");
    EXPECT_EQ(MZuvuNoteChallengeItem::Description(Row(10, {10004, 2}, 104110), 2), "Use 2 +5 cards");
    EXPECT_EQ(MZuvuNoteChallengeItem::Description(Row(11, {10005, 1}, 104111), 1),
              "Buy 1 undos in one level");
    EXPECT_EQ(MZuvuNoteChallengeItem::Description(Row(3, {3}, 104103), 17), "Win 17 levels");
    // A kind or item without a name leaves the description as it was.
    EXPECT_FALSE(MZuvuNoteChallengeItem::Description(Row(9, {2, 4}, 104109), 4));
    EXPECT_FALSE(MZuvuNoteChallengeItem::Description(Row(10, {10001, 4}, 104110), 4));
    // Reward pictures: the pass's own for energy and the perk items, the Item row's small one else.
    EXPECT_EQ(MZuvuNoteRewardItem::PictureOf(10019).sprite, "icon_wild");
    EXPECT_FLOAT_EQ(MZuvuNoteRewardItem::PictureOf(10011).scale, 1.2f);
    EXPECT_EQ(MZuvuNoteRewardItem::PictureOf(10001).sprite, "icon_gold_small");
    EXPECT_FLOAT_EQ(MZuvuNoteRewardItem::PictureOf(10007).scale, 0.9f);
}

}  // namespace
}  // namespace Lurix

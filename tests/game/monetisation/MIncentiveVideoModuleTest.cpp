// The rewarded-video module on a small table of its own: the placement checks (video, cap with the
// Festival doubling, plan, remote override), the award and value, the plan draw and the 12-hour
// cap reset under the test clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/device/RemoteConfig.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/core/VEntry.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MSegmengtModule.h"
#include "game/base/tables/SegmentSheetData.h"
#include "game/events/MFestivalModule.h"
#include "game/monetisation/MIncentiveVideoModule.h"
#include "tests/game/monetisation/MonetisationFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {

// Answers the Festival question from a flag, so a test can open or close the Festival without
// touching event data. The flag is static: tests set it without holding the module, and SetUp puts
// it back to false because it outlives a test.
class OpenFestival : public MFestivalModule {
    ENGINE_TYPE(OpenFestival, MFestivalModule)
    bool festivalIsOpen() override { return open; }
    static inline bool open = false;
};
ENGINE_TYPE_DEFINE(OpenFestival, "Lurix.Test.OpenFestival")

namespace {

// Wraps each inner vector as an object with a "list" field: {{1, 10}, {20, 30}} becomes [{"list":
// [1, 10]}, {"list": [20, 30]}].
engine::Json Pairs(std::initializer_list<std::vector<int32_t>> entries) {
    // Starting from an array keeps an empty input an empty array instead of a null value.
    engine::Json out = engine::Json::array();
    for (const auto& e : entries) out.push_back({{"list", e}});
    return out;
}

class MIncentiveVideoModuleTest : public MonetisationTest {
  protected:
    // The table must be in place before the module is reset, and the saved plan, group values and
    // count-down are cleared last, so each test begins with nothing drawn and nothing booked.
    void SetUp() override {
        MonetisationTest::SetUp();
        remote = std::make_shared<engine::LocalRemoteConfig>();
        engine::RemoteConfig::SetService(remote);
        const auto segment = V::Module<MSegmengtModule>()->segmengtRowData();
        ASSERT_NE(segment, nullptr);
        // Each row exercises another rule: 1003 has a cap, the Festival mark and a remote
        // override; 1002 has two weighted awards and two value steps; 1008 asks for more levels
        // than its period can give and has no value below level 5.
        const engine::Json rows = {
            {{"key", 1003},
             {"group", {1, 10}},
             {"appear", Pairs({{1, 1, 1}})},
             {"award", Pairs({{10003, 1}})},
             {"information", {101821}},
             {"value", Pairs({{1, 1}})},
             {"path", {"video_award_wild"}},
             {"festival_mark", true},
             {"remote_config", "test_group"}},
            {{"key", 1002},
             {"group", {2, 0}},
             {"appear", Pairs({{5, 3, 1}})},
             {"award", Pairs({{10003, 1}, {10006, 3}})},
             {"information", {101821, 101822}},
             {"proportion", {0, 5}},
             {"value", Pairs({{1, 10}, {20, 30}})},
             {"path", {"video_award_wild", "video_award_stock"}}},
            {{"key", 1008},
             {"group", {3, 5}},
             {"appear", Pairs({{1, 4, 9}})},
             {"award", Pairs({{10001, 50}})},
             {"information", {101824}},
             {"value", Pairs({{5, 10}})},
             {"path", {"video_award_coin"}}},
        };
        // The sheet name comes from the current segment rather than from a constant, so the table
        // replaced is the one this segment refers to.
        const engine::Json table = {
            {"type", "Lurix.Incentive_videoSheetData"}, {"name", segment->incentive_sheet}, {"rows", rows}};
        ReplaceTable(Incentive_videoSheetData::StaticType(), table);
        videos()->ResetForTests();
        OpenFestival::open = false;
        VEntry::instance()->AddModule(std::make_shared<OpenFestival>());
        archive().setCurrentIncentiveVideoAppearList({});
        archive().setCurrentIncentiveVideoGroupValue({});
        // Cleared after the group values, because storing group values can itself start the
        // count-down.
        archive().setIsInIncentiveVideoValueCountDown(false);
    }
    void TearDown() override {
        engine::RemoteConfig::SetService(nullptr);
        // Scripted integers left over from a test that stopped early would otherwise be drawn by
        // the next one.
        engine::Random::ClearScript();
        MonetisationTest::TearDown();
    }

    static std::shared_ptr<MIncentiveVideoModule> videos() { return V::Module<MIncentiveVideoModule>(); }
    static MArchiveModule& archive() { return *V::ArchiveModule<MArchiveModule>(); }
    // Replaces the whole list with this one record, so every other group is left without a record.
    static void SetGroupValue(int32_t group, int32_t value) {
        IncentiveVideoGroupValue groups;
        groups.list.push_back({group, value});
        archive().setCurrentIncentiveVideoGroupValue(groups);
    }
    // Gives an empty list both for a key with no saved entry and for an entry with no levels; the
    // tests can't tell the two apart through it.
    static std::vector<int32_t> Plan(int32_t key) {
        for (const auto& a : archive().CurrentIncentiveVideoAppearList().list)
            if (a.key == key) return a.appearLevel;
        return {};
    }

    std::shared_ptr<engine::LocalRemoteConfig> remote;
};

TEST_F(MIncentiveVideoModuleTest, TheCheckWeighsVideoCapFestivalPlanAndRemoteGroup) {
    // The next level stays 7 through all the cases below, so the plan always allows the offer and
    // only the listed inputs decide.
    archive().setNextLevel(7);
    videos()->CalculateIncentiveVideoAppear();
    ASSERT_EQ(Plan(1003), std::vector<int32_t>{7}) << "[1, 1, 1] plans every level";
    // The rows name groups 1, 2 and 3.
    EXPECT_EQ(videos()->GetTotalGroupNum(), 3);

    struct Case {
        const char* what;
        bool video;
        int32_t group;
        int32_t value;  // booked in that group; -1: no record
        bool festival;
        std::string remote;
        bool expected;
    };
    // The booked value must stay strictly below the cap: 9 < 10 passes and 10 does not. With the
    // Festival open the cap is 2 * 10 = 20, so 19 passes and 20 does not.
    const Case cases[] = {
        {"no record passes", true, 1, -1, false, "", true},
        {"without a video nothing shows", false, 1, -1, false, "", false},
        {"9 of cap 10 passes", true, 1, 9, false, "", true},
        {"10 of cap 10 fails", true, 1, 10, false, "", false},
        {"the Festival doubles a marked row's cap", true, 1, 19, true, "", true},
        {"up to twice the cap", true, 1, 20, true, "", false},
        {"another group's value does not count", true, 2, 50, false, "", true},
        {"the remote group 2~30 replaces [1, 10]", true, 2, 29, false, "2~30", true},
        {"and its cap holds", true, 2, 30, false, "2~30", false},
        {"a remote value that is not numeric leaves [1, 10]", true, 1, 10, false, "a~b", false},
        {"so does an empty one", true, 1, 9, false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        device->hasVideo = c.video;
        // A value of -1 empties the list, which is a different input from a record that holds 0.
        if (c.value >= 0) {
            SetGroupValue(c.group, c.value);
        } else {
            archive().setCurrentIncentiveVideoGroupValue({});
        }
        // Every case sends its text, the empty one too, so an override from the case before
        // doesn't carry over.
        remote->SetFetched({{"test_group", c.remote}});
        remote->Activate();
        OpenFestival::open = c.festival;
        EXPECT_EQ(videos()->CheckIncentiveVideoIsTriggle(1003), c.expected);
    }

    // The last case left an empty remote text, so the override is sent again; the row's own group
    // is 1, and an answer of 2 can only come from the remote text.
    remote->SetFetched({{"test_group", "2~30"}});
    remote->Activate();
    const auto offer = videos()->PopUpTypeVideo(1003);
    ASSERT_TRUE(offer.has_value());
    EXPECT_EQ(offer->group, 2) << "the offer reports the remote group";

    // Books nothing that could reach a cap, so the refusal at level 8 can only come from the plan,
    // which still holds just 7.
    SetGroupValue(1, 0);
    archive().setNextLevel(8);
    EXPECT_FALSE(videos()->CheckIncentiveVideoIsTriggle(1003)) << "level 8 is not in the plan drawn at 7";
    EXPECT_FALSE(videos()->CheckIncentiveVideoIsTriggle(4242)) << "no row";
}

TEST_F(MIncentiveVideoModuleTest, TheArchiveSizesItsPerGroupCountsByTheGroups) {
    // The stored list is empty and so carries no size of its own; the zeros read back match the
    // three groups of the rows.
    archive().setCompleteCurrentLevelUseVideoEachGroup({});
    EXPECT_EQ(archive().CompleteCurrentLevelUseVideoEachGroup(), (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(MIncentiveVideoModuleTest, TheOfferChoosesItsAwardByWeightAndItsValueByLevel) {
    archive().setNextLevel(5);
    videos()->CalculateIncentiveVideoAppear();
    // The offers below need level 5 itself in the plan. An offset of 1 would plan level 6, and
    // each offer at level 5 would be refused.
    ASSERT_EQ(Plan(1002), std::vector<int32_t>{5});
    // Repeated because the award is drawn by weight: one draw would not show that weight 0 keeps
    // the first award out. Information and path come from the same position as the award.
    for (int i = 0; i < 5; ++i) {
        const auto offer = videos()->PopUpTypeVideo(1002);
        ASSERT_TRUE(offer.has_value());
        EXPECT_EQ(offer->award, (std::vector<int32_t>{10006, 3})) << "[0, 5] always gives the second award";
        EXPECT_EQ(offer->information, 101822);
        EXPECT_EQ(offer->path, "video_award_stock");
        EXPECT_EQ(offer->value, 10);
    }

    // The outputs start with values that are not empty or zero, so the checks show that a refused
    // offer clears them instead of leaving them as they were.
    std::vector<int32_t> award{1};
    int32_t value = 1, information = 1, group = 0;
    std::string path = "x";
    device->hasVideo = false;
    EXPECT_FALSE(videos()->PopUpTypeVideo(1002, award, value, information, path, group));
    EXPECT_TRUE(award.empty());
    EXPECT_EQ(value + information, 0);
    EXPECT_EQ(path, "");
    EXPECT_EQ(group, 2) << "the group also on the false path";

    const auto& row = *videos()->GetRow(1002);
    // The last step whose level is not above the next level applies, and the bound is inclusive:
    // 19 still gets 10 from [1, 10], while 20 already gets 30 from [20, 30].
    for (const auto& [level, expected] : {std::pair{19, 10}, {20, 30}}) {
        archive().setNextLevel(level);
        EXPECT_EQ(MIncentiveVideoModule::ValueForNextLevel(row), expected) << "level " << level;
    }
    // Level 3 lies below the only step, which starts at 5, so there is no value to give.
    archive().setNextLevel(3);
    EXPECT_EQ(MIncentiveVideoModule::ValueForNextLevel(*videos()->GetRow(1008)), 0) << "[[5, 10]] at level 3";
}

TEST_F(MIncentiveVideoModuleTest, APlanIsDrawnAtAPeriodStartAndKeptBetween) {
    // [5, 3, 1]: periods start at 5, 8, 11 ...; offsets 0 to 1.
    archive().setNextLevel(4);
    videos()->CalculateIncentiveVideoAppear();
    EXPECT_EQ(Plan(1002), std::vector<int32_t>{}) << "no entry applies below level 5";

    // The scripted 1 is the offset within the period, so the period starting at 8 plans 8 + 1 = 9.
    engine::Random::ScriptInts({1, 1});
    archive().setNextLevel(8);
    videos()->CalculateIncentiveVideoAppear();
    EXPECT_EQ(Plan(1002), std::vector<int32_t>{9});
    // Level 9 lies inside the period 8 to 10, so calculating again must not draw again.
    archive().setNextLevel(9);
    videos()->CalculateIncentiveVideoAppear();
    EXPECT_EQ(Plan(1002), std::vector<int32_t>{9}) << "a level that starts no period keeps the saved plan";
    EXPECT_TRUE(videos()->CheckIncentiveVideoIsTriggle(1002));

    // [1, 4, 9] asks for nine levels of three offsets: capped at three, never looping, and said.
    archive().setNextLevel(5);
    // Capturing starts just before this calculation, so the single error counted below belongs to
    // it alone.
    testing_support::LogCapture log;
    videos()->CalculateIncentiveVideoAppear();
    // Level 5 = 1 + 4 starts the second period of 1008. Offsets 0, 1 and 2 are all there is, which
    // gives 5, 6 and 7.
    EXPECT_EQ(Plan(1008), (std::vector<int32_t>{5, 6, 7}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "key=1008"), 1);
    // No value means that nothing was drawn, whether there are no entries or the period can't be
    // stepped through.
    EXPECT_EQ(MIncentiveVideoModule::DrawAppearLevels({}, 5), std::nullopt);
    EXPECT_EQ(MIncentiveVideoModule::DrawAppearLevels({BaseIntList{{1, 0, 1}}}, 5), std::nullopt)
        << "a period of 0 draws nothing";
}

TEST_F(MIncentiveVideoModuleTest, TheCapsAreLiftedTwelveHoursAfterTheFirstBookingAtTheNextLaunch) {
    // The end time is compared exactly below, so this relies on the test clock standing still
    // between the two readings.
    const engine::DateTime start = engine::Clock::LocalNow();
    SetGroupValue(1, 10);
    ASSERT_TRUE(archive().IsInIncentiveVideoValueCountDown());
    EXPECT_EQ(archive().IncentiveVideoValueCountDownTime(), start.AddHours(12));

    struct Case {
        const char* what;
        int32_t hoursLater;
        bool newLaunch;
        int32_t expected;
    };
    // The cases run in order on one archive. The last two share the same hour and differ only in
    // the launch, which shows that the launch decides and not the time alone.
    const Case cases[] = {
        {"before 12 hours nothing changes", 11, true, 10},
        {"a count-down ending while the game runs waits for the next launch", 13, false, 10},
        {"at the next launch every group is reset", 13, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each time is counted from the start and not from the case before: 11, 13 and 13 hours.
        engine::Clock::Pin(start.AddHours(c.hoursLater));
        // Resetting the module stands for a new launch; the archive keeps its saved values, as it
        // would across launches.
        if (c.newLaunch) videos()->ResetForTests();
        videos()->CheckIncentiveVideoCountDown();
        // The reset sets the value to 0 and leaves the record in the list, so reading the first
        // entry still works.
        EXPECT_EQ(archive().CurrentIncentiveVideoGroupValue().list.at(0).value, c.expected);
    }
    EXPECT_FALSE(archive().IsInIncentiveVideoValueCountDown());
    // The clock is still pinned 13 hours after the start, so the new count-down ends at 13 + 12 =
    // 25 hours.
    SetGroupValue(1, 1);
    EXPECT_EQ(archive().IncentiveVideoValueCountDownTime(), start.AddHours(25))
        << "the next booking starts anew";
}

}  // namespace
}  // namespace Lurix

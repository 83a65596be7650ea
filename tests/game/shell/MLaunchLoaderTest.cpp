// The game's launch loader: which table bundles it requests, and what its completion does to the
// archive and reports.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/device/Analytics.h"
#include "engine/device/DeviceBridge.h"
#include "engine/object/Objects.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/storage/Storage.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VPoolModule.h"
#include "game/base/HalcySDKUtil.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/MOpenModule.h"
#include "game/base/MRateModule.h"
#include "game/base/MSegABTestModule.h"
#include "game/base/MSegmengtModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MTools.h"
#include "game/events/MActivityModule.h"
#include "game/events/MActivityOpenModule.h"
#include "game/events/MFestivalModule.h"
#include "game/events/MMonthlyModule.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/guide/MGuideModule.h"
#include "game/home/MBuildingModule.h"
#include "game/home/MCropModule.h"
#include "game/home/MTaskModule.h"
#include "game/monetisation/MIncentiveVideoModule.h"
#include "game/rewards/MLevelRewardModule.h"
#include "game/rewards/MSevenDayLoginModule.h"
#include "game/startup/MEntry.h"
#include "game/startup/MLaunchLoader.h"
#include "game/startup/MSceneLoadModule.h"
#include "tests/framework/core/EntryFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingAnalytics.h"

namespace Lurix {
namespace {

// Keeps what the launch reports.
class RecordingStatistics : public MStatisticsModule {
    // The recorded values are static because the fixture creates the module inside a lambda and
    // keeps no pointer to it. Tests read them through the class name.
    ENGINE_TYPE(RecordingStatistics, MStatisticsModule)
    static inline Fields eventCommon, resourceCommon, user;
    static inline std::vector<std::pair<std::string, std::string>> progress;
    static inline std::vector<std::pair<int32_t, int32_t>> startResources;
    // Statics outlive each booted entry, so values from an earlier test would still be here. SetUp
    // calls this before Boot, which means anything reported during the boot itself stays in the
    // records.
    static void Clear() {
        eventCommon.clear(), resourceCommon.clear(), user.clear(), progress.clear(), startResources.clear();
    }
    // Both fills overwrite, so a test sees the fields of the last call, while progress and
    // startResources below append and keep every call in order.
    void FillEventCommonValue(const Fields& f) override { eventCommon = f; }
    void FillResourceCommonValue(const Fields& f) override { resourceCommon = f; }
    // A send with isInit false fails the running test, because the user data sent at launch is
    // expected to be the initial one.
    void SendUserData(const Fields& f, bool isInit) override {
        EXPECT_TRUE(isInit);
        user = f;
    }
    void SendLevelProgressEvent(const std::string& key, const std::string& value) override {
        progress.emplace_back(key, value);
    }
    // The two unnamed strings are ignored; what is kept is the item key and its count, for example
    // {10001, 500} for the starting coins.
    void SendResourceEvent(const std::string& type, const std::string&, int32_t item, int32_t count,
                           const std::string&) override {
        EXPECT_EQ(type, start_resource);
        startResources.emplace_back(item, count);
    }
};
ENGINE_TYPE_DEFINE(RecordingStatistics, "Lurix.Test.RecordingStatistics")

class OpenMonthly : public MMonthlyModule {
    // The static flag stands in for the event's own opening conditions, so a test opens the event
    // by setting it. The reset is counted and not passed on to the base class.
    ENGINE_TYPE(OpenMonthly, MMonthlyModule)
    static inline bool open = false;
    static inline int resets = 0;
    bool monthlyIsOpen() override { return open; }
    void CountDownResetAll() override { ++resets; }
};
ENGINE_TYPE_DEFINE(OpenMonthly, "Lurix.Test.OpenMonthly")

class OpenPass : public MZuvuNoteModule {
    ENGINE_TYPE(OpenPass, MZuvuNoteModule)
    static inline bool open = false;
    static inline std::vector<std::pair<EZuvuNoteTaskDataType, int32_t>> fed;
    bool zuvuNoteIsOpen() override { return open; }
    // The base is not called, so a feed shows up in this list and makes no change to the archive
    // through this path.
    void AddZuvuNoteActiveData(EZuvuNoteTaskDataType type, int32_t n) override { fed.emplace_back(type, n); }
};
ENGINE_TYPE_DEFINE(OpenPass, "Lurix.Test.OpenPass")

using testing_support::RecordingAnalytics;

// Returns the first match. The "<missing>" text keeps an absent key apart from one that is present
// with an empty value, which matters for "__user_group", expected to be there and empty.
std::string Value(const MStatisticsModule::Fields& fields, const std::string& key) {
    for (const auto& [k, v] : fields)
        if (k == key) return v;
    return "<missing>";
}

// Keeps iteration order and repeats, so comparing the result with a list checks the order of the
// fields and catches an extra or doubled one, not just a lost one.
std::vector<std::string> Keys(const MStatisticsModule::Fields& fields) {
    std::vector<std::string> out;
    for (const auto& [k, v] : fields) out.push_back(k);
    return out;
}

// Boots a small entry with the modules the launch needs and then calls the loader's completion
// directly, so no bundle has to be loaded. Modules replaced by the recorders above are switched
// and read through their statics.
class MLaunchLoaderTest : public EntryTest {
  protected:
    // Everything the boot may use has to be in place before Boot: cleared statics, the analytics
    // service and the list of extra modules. The archive can be looked up only afterwards, when
    // its module has been registered.
    void SetUp() override {
        EntryTest::SetUp();
        RecordingStatistics::Clear();
        OpenMonthly::open = false;
        OpenMonthly::resets = 0;
        OpenPass::open = false;
        OpenPass::fed.clear();
        HalcySDKUtil::adsRequested = false;
        analytics = std::make_shared<RecordingAnalytics>();
        engine::Analytics::SetService(analytics);
        TestEntry::extraModules = [](VEntry& e) {
            // Loading the stored archive, and not simply making a new one, is what lets the
            // parameterised tests below put their own JSON in the store first.
            e.AddModule(VArchiveModule::LoadStoredOrNew<MArchiveModule>());
            e.AddModule(std::make_shared<MLevelModule>());
            e.AddModule(std::make_shared<OpenMonthly>());
            e.AddModule(std::make_shared<OpenPass>());
            e.AddModule(std::make_shared<RecordingStatistics>());
        };
        Boot();
        archive = V::ArchiveModule<MArchiveModule>();
        ASSERT_NE(archive, nullptr);
    }
    // The analytics service, the pinned clock and the ads flag are process-wide, so they are put
    // back here; otherwise a date pinned by one test would decide the login day of the next.
    void TearDown() override {
        engine::Analytics::SetService(nullptr);
        engine::Clock::Reset();
        HalcySDKUtil::adsRequested = false;
        EntryTest::TearDown();
    }
    // Three rows cover three outcomes: a count with a tag is granted and reported to analytics, a
    // zero count is not granted, and a count without a gaTag is granted but not reported. The
    // ASSERT leaves only this helper; the calling test goes on after a failure.
    void LoadItemTable() {
        engine::Json rows = engine::Json::array();
        rows.push_back({{"key", 10001}, {"initNum", 500}, {"gaTag", "coin"}});
        rows.push_back({{"key", 10002}, {"initNum", 0}, {"gaTag", "star"}});
        rows.push_back({{"key", 10003}, {"initNum", 2}});
        engine::Json json = {{"type", "Lurix.ItemSheetData"}, {"name", "Item"}, {"rows", rows}};
        ASSERT_NE(V::PoolModule()->GetLogic<VSheetDataPool>()->LoadFromJson(json), nullptr);
    }
    // Each call uses a new loader, so whatever must happen once per archive or once per day has to
    // be remembered in the archive and not in the loader.
    void Launch() { MLaunchLoader().LoadComplete(); }

    std::shared_ptr<RecordingAnalytics> analytics;
    std::shared_ptr<MArchiveModule> archive;
};

TEST(MLaunchLoaderSelection, OnlyRunWideTableBundlesUnderTheFolder) {
    // One name for each rule: a table directly in the folder is taken, one in the layout subfolder
    // is not, one from another folder is not, and the capital in "Assets" shows that the match is
    // case-sensitive. The result carries the "zuvu/" prefix that the input names lack.
    const std::vector<std::string> names = {
        "assets/vbundles/xlsxassets/item.bundle", "assets/vbundles/xlsxassets/layout/l1001.bundle",
        "assets/vbundles/ui/home_panel.bundle", "Assets/vbundles/xlsxassets/case.bundle"};
    EXPECT_EQ(MLaunchLoader::SelectTableBundles("zuvu", names),
              std::vector<std::string>{"zuvu/assets/vbundles/xlsxassets/item.bundle"});
}

TEST(MLaunchLoaderValues, SideLadderAndCompletedLevels) {
    // Values up to and including 4000 are moved up by 4000, so 7 gives 4007 and 4000 gives 8000;
    // 4007 is already past the offset and stays. With the first argument false the answer is "0"
    // whatever the level.
    EXPECT_EQ(MLaunchLoader::SideLevelProgress(true, 7), "4007");
    EXPECT_EQ(MLaunchLoader::SideLevelProgress(true, 4000), "8000");
    EXPECT_EQ(MLaunchLoader::SideLevelProgress(true, 4007), "4007");
    EXPECT_EQ(MLaunchLoader::SideLevelProgress(false, 4007), "0");
    // The sum is the next level less 2, or less 1 when the ladder is complete, plus the third
    // argument: 12 - 2 + 3 = 13 and 12 - 1 + 3 = 14.
    EXPECT_EQ(MLaunchLoader::CompletedLevelProgress(12, false, 3), 13);
    EXPECT_EQ(MLaunchLoader::CompletedLevelProgress(12, true, 3), 14);
    // Stored counts at their limits add up without wrapping.
    EXPECT_EQ(MLaunchLoader::CompletedLevelProgress(INT32_MAX, true, INT32_MAX), int64_t{INT32_MAX} * 2 - 1);
    // INT32_MIN - 2 lies below the 32-bit range, so the operands must be widened to 64 bits before
    // the subtraction, not after it.
    EXPECT_EQ(MLaunchLoader::CompletedLevelProgress(INT32_MIN, false, 0), int64_t{INT32_MIN} - 2);
}

TEST(MLaunchLoaderValues, PurchaseAmountsReadAsPlainDecimals) {
    // Default stream formatting keeps six significant digits and would turn 1234567 into
    // 1.23457e+06. The last case is a matter of float precision: near a million neighbouring
    // floats are 0.0625 apart, so the literal 999999.99f is already 1000000 before any text is
    // made.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0"},
        {4.99f, "4.99"},
        {0.5f, "0.5"},
        {1234567.0f, "1234567"},
        {12345678.0f, "12345678"},
        {1.0e7f, "10000000"},
        {999999.99f, "1000000"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(MTools::PurchaseAmountText(amount), text) << text;
}

TEST_F(MLaunchLoaderTest, StartingItemsOncePerArchive) {
    LoadItemTable();
    Launch();
    EXPECT_EQ(archive->GetItemNum(EItem::GOLD), 500);
    EXPECT_EQ(archive->GetItemNum(EItem::WILD_POKER), 2);
    EXPECT_EQ(archive->GetItemCount(), 2);  // a zero initNum makes no record
    EXPECT_EQ(analytics->resources, std::vector<std::string>{"1 coin 500 Starting StartingResource"});
    // The first launch reports the starting counts of coins, add-five and wild cards.
    EXPECT_EQ(RecordingStatistics::startResources,
              (std::vector<std::pair<int32_t, int32_t>>{{10001, 500}, {10004, 0}, {10003, 2}}));

    // Spending every coin leaves a count of 0, which must not be taken for a player who has yet to
    // receive the starting items.
    archive->ModifyItemNum(EItem::GOLD, -500, false);
    RecordingStatistics::Clear();
    Launch();
    EXPECT_EQ(archive->GetItemNum(EItem::GOLD), 0);
    EXPECT_EQ(archive->GetItemNum(EItem::WILD_POKER), 2);
    // Clear does not touch the analytics recorder, so a size still at 1 means that the second
    // launch added no resource event to the one from the first.
    EXPECT_EQ(analytics->resources.size(), 1u);
    EXPECT_TRUE(RecordingStatistics::startResources.empty());
}

// A player whose stored archive existed had their items: a launch does not grant them again,
// even when the stored item list did not read (it is in the backup) or was saved over since.
struct StoredArchiveCase {
    // Also used as the test's name suffix, so it must be unique in the list and made of letters,
    // digits or underscores, as gtest requires.
    const char* name;
    // The raw JSON placed in the store before the boot.
    const char* stored;
    bool granted;
};

// gtest finds this by argument-dependent lookup and prints the name in failures; without it a
// struct like this is shown as raw bytes.
void PrintTo(const StoredArchiveCase& c, std::ostream* os) {
    *os << c.name;
}

class StoredArchiveLaunchTest : public MLaunchLoaderTest,
                                public testing::WithParamInterface<StoredArchiveCase> {
  protected:
    void SetUp() override {
        // The store must be written before the base SetUp, because the boot inside it loads the
        // archive. Set afterwards, the text would go unread by this test.
        engine::KeyValueStore::SetString(VArchiveModule::kArchiveKey, GetParam().stored);
        MLaunchLoaderTest::SetUp();
    }
};

TEST_P(StoredArchiveLaunchTest, StartingItemsOnlyForAnArchiveThatNeverHadThem) {
    LoadItemTable();
    Launch();
    // A refusal shows as 0 coins, because none of the stored texts holds a readable item list.
    EXPECT_EQ(archive->GetItemNum(EItem::GOLD), GetParam().granted ? 500 : 0);
    EXPECT_EQ(archive->lastDifficltyPoints, 250) << "the members that read are kept";
}

// The first three hold a _nextLevel that does not fit: text, 1e300, and 2147483648, one more than
// the largest int32_t. The fourth reads well and has no items, but its recorded version name shows
// an earlier launch. Only the last has neither sign of an earlier launch, so only it is granted
// the 500 coins.
INSTANTIATE_TEST_SUITE_P(
    Archives, StoredArchiveLaunchTest,
    testing::Values(
        StoredArchiveCase{"WrongKinds",
                          R"({"_nextLevel":"seven","_itemDataList":"x","lastDifficltyPoints":250})", false},
        StoredArchiveCase{"OutOfRange", R"({"_nextLevel":1e300,"lastDifficltyPoints":250})", false},
        StoredArchiveCase{"TwoToThe31", R"({"_nextLevel":2147483648,"lastDifficltyPoints":250})", false},
        StoredArchiveCase{"SavedOverAfterALaunch",
                          R"({"firstEnterGamingSceneVersionName":"1.0.0","lastDifficltyPoints":250})", false},
        StoredArchiveCase{"NeverLaunched", R"({"lastDifficltyPoints":250})", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MLaunchLoaderTest, LoginDaysCountCalendarDays) {
    // The day count goes up by one for a later calendar date, not by the hours or days between.
    // Two minutes across midnight count, thirteen and a half hours within a day do not, and a
    // whole month adds just one. 4 March and 4 April share a day number, so comparing that number
    // alone would miss the second login.
    struct Case {
        const char* name;
        engine::DateTime first, second;
        int32_t days;
    } cases[] = {
        {"same day", engine::DateTime(2026, 3, 4, 9, 0), engine::DateTime(2026, 3, 4, 22, 30), 1},
        {"over midnight", engine::DateTime(2026, 3, 4, 23, 59), engine::DateTime(2026, 3, 5, 0, 1), 2},
        {"same date a month on", engine::DateTime(2026, 3, 4, 12, 0), engine::DateTime(2026, 4, 4, 12, 0), 2},
        {"the clock set a day back", engine::DateTime(2026, 3, 4, 12, 0), engine::DateTime(2026, 3, 3, 12, 0),
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts over with no days and a default last-open time, so that its first
        // launch counts as day 1 whatever the case before left behind.
        archive->setLoginDayCount(0);
        archive->setLastOpenGameTime(engine::DateTime());
        engine::Clock::Pin(c.first);
        Launch();
        EXPECT_EQ(archive->LoginDayCount(), 1);
        EXPECT_EQ(archive->LastOpenGameTime().ticks(), c.first.ticks());
        engine::Clock::Pin(c.second);
        Launch();
        EXPECT_EQ(archive->LoginDayCount(), c.days);
    }
}

TEST_F(MLaunchLoaderTest, AClockMovedBackAndForthCountsOnlyDatesPastTheLastCounted) {
    archive->setLoginDayCount(0);
    archive->setLastOpenGameTime(engine::DateTime());
    const engine::DateTime today(2026, 3, 4, 12, 0);
    // Even rounds run today and odd rounds yesterday. If a launch on the earlier date moved the
    // last counted date back, each return to today would count again and the total would be 3
    // (rounds 0, 2 and 4) instead of 1.
    for (int i = 0; i < 6; ++i) {
        engine::Clock::Pin(i % 2 == 0 ? today : today.AddDays(-1));
        Launch();
    }
    EXPECT_EQ(archive->LoginDayCount(), 1);
    engine::Clock::Pin(today.AddDays(1));
    Launch();
    EXPECT_EQ(archive->LoginDayCount(), 2);
}

TEST_F(MLaunchLoaderTest, AnEntryPaidForALevelNeverDealtIsGivenBackOnce) {
    const int32_t tickets = archive->GetItemNum(EItem::TICKET);
    // The record holds the level, the item paid and how many: one ticket for level 3.
    archive->setUnplayedEntry({3, static_cast<int32_t>(EItem::TICKET), 1});
    testing_support::LogCapture log;
    Launch();
    EXPECT_EQ(archive->GetItemNum(EItem::TICKET), tickets + 1);
    // Level 0 marks the record as empty. Clearing it along with the refund is what makes the
    // second launch below give nothing back.
    EXPECT_EQ(archive->unplayedEntry().level, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "the entry paid for level 3 was not played"), 1);
    Launch();
    EXPECT_EQ(archive->GetItemNum(EItem::TICKET), tickets + 1);
}

TEST_F(MLaunchLoaderTest, ANewDayFeedsTheOpenEventAndPass) {
    archive->setFestivalLoginDays(1);
    // Read before the first launch, so the last check covers all three launches.
    const int32_t dailyBefore = archive->currentZuvuNoteDailyTaskStruct()._task_data_list[0];
    engine::Clock::Pin(engine::DateTime(2026, 3, 4, 10, 0));
    Launch();  // both closed
    EXPECT_EQ(archive->festivalLoginDays(), 1);
    EXPECT_TRUE(OpenPass::fed.empty());

    OpenMonthly::open = true;
    OpenPass::open = true;
    // The date has to move on, because 4 March was already counted while both were closed and a
    // second launch on a counted day feeds nothing.
    engine::Clock::Pin(engine::DateTime(2026, 3, 5, 10, 0));
    Launch();
    Launch();  // the same day again
    EXPECT_EQ(archive->festivalLoginDays(), 2);
    EXPECT_EQ(
        OpenPass::fed,
        (std::vector<std::pair<EZuvuNoteTaskDataType, int32_t>>{{EZuvuNoteTaskDataType::LoginDays, 1}}));
    // The day's own count was set by the daily draw; the report adds to the cumulative list only.
    EXPECT_EQ(archive->currentZuvuNoteDailyTaskStruct()._task_data_list[0], dailyBefore);
}

TEST_F(MLaunchLoaderTest, LaunchStepsFillTheArchive) {
    // At level 1 with no version recorded the player is taken as new, and the launch stores the
    // running version and the time.
    archive->setNextLevel(1);
    Launch();
    EXPECT_EQ(archive->firstEnterGamingSceneVersionName, engine::Application::version());
    EXPECT_NE(archive->firstEnterGamingSceneDateTime().ticks(), 0);
    EXPECT_TRUE(HalcySDKUtil::adsRequested);

    // A player past level 1 without the record came from an older version.
    archive->firstEnterGamingSceneVersionName.clear();
    archive->setNextLevel(5);
    Launch();
    EXPECT_EQ(archive->firstEnterGamingSceneVersionName, "-1");
}

TEST_F(MLaunchLoaderTest, StatisticsFieldsWithTheMonthlyEventOpen) {
    OpenMonthly::open = true;
    archive->setNextLevel(12);
    archive->setIsLevelAllComplete(false);
    // Below the 4000 offset, so it is reported as "4007"; with the monthly total of 3 set next,
    // the completed count becomes 12 - 2 + 3 = 13.
    archive->setFestivalCurLevel(7);
    archive->setMonthlyPlayTotalNum(3);
    archive->setAdjustAttributionNetwork("Organic");
    archive->setTotalPurchaseDollar(4.99f);
    archive->ModifyItemNum(EItem::STAR, 6, true);
    RecordingStatistics::progress.clear();  // the main ladder's own report of the level set above
    Launch();
    EXPECT_EQ(OpenMonthly::resets, 1);
    EXPECT_EQ(RecordingStatistics::progress,
              (std::vector<std::pair<std::string, std::string>>{{"side_level_progress", "4007"}}));
    const std::vector<std::string> common = {
        "__network_name",      "__campaign_name",          "__user_group",  "__main_level_progress",
        "side_level_progress", "completed_level_progress", "__launch_count"};
    EXPECT_EQ(Keys(RecordingStatistics::eventCommon), common);
    // Events and resource events must carry the same fields with the same values, not just the
    // same keys.
    EXPECT_EQ(RecordingStatistics::resourceCommon, RecordingStatistics::eventCommon);
    const auto& user = RecordingStatistics::user;
    EXPECT_EQ(Keys(user),
              (std::vector<std::string>{"__network_name", "__campaign_name", "__main_level_progress",
                                        "side_level_progress", "completed_level_progress", "__user_group",
                                        "__current_credits_1", "__current_credits_2", "current_energy",
                                        "current_seed", "__purchase_amount", "__purchase_times"}));
    EXPECT_EQ(Value(user, "__network_name"), "Organic");
    EXPECT_EQ(Value(user, "__main_level_progress"), "12");
    EXPECT_EQ(Value(user, "completed_level_progress"), "13");
    EXPECT_EQ(Value(user, "__current_credits_2"), "6");
    EXPECT_EQ(Value(user, "__purchase_amount"), "4.99");
    EXPECT_EQ(Value(user, "__user_group"), "");
    EXPECT_EQ(archive->LoginDayCount(), 1);
}

TEST_F(MLaunchLoaderTest, AnUnsetMonthlyTotalTakesTheSideLevel) {
    archive->setNextLevel(12);
    archive->setIsLevelAllComplete(true);
    archive->setFestivalCurLevel(4002);
    // Zero stands for a total not yet set; the launch fills it from the side level, here 4002,
    // before the statistics are put together.
    archive->setMonthlyPlayTotalNum(0);
    Launch();
    EXPECT_EQ(archive->monthlyPlayTotalNum(), 4002);
    // The monthly event is closed here, so the side progress is "0" although a side level is
    // stored. The completed count still includes the total: 12 - 1 + 4002.
    EXPECT_EQ(Value(RecordingStatistics::user, "side_level_progress"), "0");
    EXPECT_EQ(Value(RecordingStatistics::user, "completed_level_progress"), std::to_string(11 + 4002));
}

TEST_F(MLaunchLoaderTest, LevelModeFollowsTheMainLadder) {
    engine::Json json = {
        {"type", "Lurix.LevelSheetData"}, {"name", "AllLevels"}, {"rows", engine::Json::array()}};
    // Three rows make level 3 the end of the main ladder, the boundary the cases below work
    // around.
    for (int key = 1; key <= 3; ++key) json["rows"].push_back({{"key", key}, {"index", key}});
    ASSERT_NE(V::PoolModule()->GetLogic<VSheetDataPool>()->LoadFromJson(json), nullptr);
    const auto levels = V::Module<MLevelModule>();
    struct Case {
        int32_t nextLevel;
        bool allComplete;
        ELevel before, after;
        bool allCompleteAfter;
    } cases[] = {
        {2, true, ELevel::ExpertLevels, ELevel::AllLevels, false},
        {3, true, ELevel::AllLevels, ELevel::ExpertLevels, true},
        // The ladder is decided afresh: a complete main ladder without the flag stays main.
        {3, false, ELevel::FestivalLevels, ELevel::AllLevels, false},
    };
    // With the flag set, level 2 is short of the end, so the flag is withdrawn and the mode
    // returns to the main ladder; level 3 is the end, so the flag stands and the expert ladder
    // follows. The mode set before each call differs from the expected one, so a call that did
    // nothing would fail.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nextLevel);
        archive->setNextLevel(c.nextLevel);
        archive->setIsLevelAllComplete(c.allComplete);
        levels->e_level = c.before;
        levels->JudgeLevelMode();
        EXPECT_EQ(levels->e_level, c.after);
        EXPECT_EQ(archive->isLevelAllComplete(), c.allCompleteAfter);
    }
}

TEST_F(MLaunchLoaderTest, LadderRecordsByKeyWithoutRepeats) {
    // Key 1 appears twice, as two separate objects, to show which one wins.
    archive->levelData.dynamicDataList = {std::make_shared<MLevelDynamicData>(1),
                                          std::make_shared<MLevelDynamicData>(2),
                                          std::make_shared<MLevelDynamicData>(1)};
    archive->monthlyLevelData.dynamicDataList = {std::make_shared<MLevelDynamicData>(4001)};
    testing_support::LogCapture log;
    const auto levels = V::Module<MLevelModule>();
    levels->ReadDynamicData();
    EXPECT_EQ(levels->levelDict(ELevel::AllLevels).size(), 2u);
    // This compares pointers: the first record for a key is kept, and the dictionary shares the
    // archive's own object, so a change made through one is seen through the other.
    EXPECT_EQ(levels->levelDict(ELevel::AllLevels).at(1), archive->levelData.dynamicDataList[0]);
    EXPECT_EQ(levels->levelDict(ELevel::MonthlyLevels).count(4001), 1u);
    EXPECT_TRUE(levels->levelDict(ELevel::ExpertLevels).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "重复的Key=1"), 1);
}

// Modules whose launch steps only note their names, in the order they run.
std::vector<std::string> steps;

// The trailing arguments become the class body, so a module with two steps is given two NOTEs side
// by side with no comma. The type name is joined from literals, for example
// "Lurix.Test.StepLevel".
#define RECORDING_MODULE(Fake, Base, ...) \
    class Fake : public Base {            \
        ENGINE_TYPE(Fake, Base)           \
        __VA_ARGS__                       \
    };                                    \
    ENGINE_TYPE_DEFINE(Fake, "Lurix.Test." #Fake)
// Notes a text such as "MLevelModule.InitComboGroupData" under the real module's name, not the
// fake's. The base step is not run, so it needs no tables, and override stops the build if a step
// is renamed or changes its signature.
#define NOTE(Base, step)                  \
    void step() override {                \
        steps.push_back(#Base "." #step); \
    }
// For steps that return a bool. Returning false also shows that the launch carries on regardless:
// InitMonthly is expected after InitFestival, and FixActiveTaskData after InitZuvuNote.
#define NOTE_BOOL(Base, step)             \
    bool step() override {                \
        steps.push_back(#Base "." #step); \
        return false;                     \
    }

RECORDING_MODULE(StepLevel, MLevelModule, NOTE(MLevelModule, InitComboGroupData))
RECORDING_MODULE(StepSegment, MSegmengtModule, NOTE(MSegmengtModule, JudgeSegment))
RECORDING_MODULE(StepABTest, MSegABTestModule, NOTE(MSegABTestModule, JudgeABTest))
RECORDING_MODULE(StepTask, MTaskModule,
                 NOTE(MTaskModule, InitAfterSheetLoadComplete) NOTE(MTaskModule, TryTriggerFirstTask))
RECORDING_MODULE(StepBuilding, MBuildingModule, NOTE(MBuildingModule, InitAfterSheetLoadComplete))
RECORDING_MODULE(StepCrop, MCropModule, NOTE(MCropModule, InitAfterSheetLoadComplete))
RECORDING_MODULE(StepOpen, MOpenModule, NOTE(MOpenModule, InitAfterArchiveLoaded))
RECORDING_MODULE(StepActivityOpen, MActivityOpenModule, NOTE(MActivityOpenModule, InitAfterArchiveLoaded))
RECORDING_MODULE(StepActivity, MActivityModule, NOTE(MActivityModule, InitAfterArchiveLoaded))
RECORDING_MODULE(StepGuide, MGuideModule, NOTE(MGuideModule, InitAfterLaunch))
RECORDING_MODULE(StepSevenDay, MSevenDayLoginModule, NOTE(MSevenDayLoginModule, initStatusList))
RECORDING_MODULE(StepLevelReward, MLevelRewardModule, NOTE(MLevelRewardModule, initStatusList))
RECORDING_MODULE(StepRate, MRateModule, NOTE(MRateModule, InitData))
RECORDING_MODULE(StepFestival, MFestivalModule, NOTE_BOOL(MFestivalModule, InitFestival))
RECORDING_MODULE(StepMonthly, MMonthlyModule, NOTE_BOOL(MMonthlyModule, InitMonthly))
RECORDING_MODULE(StepZuvuNote, MZuvuNoteModule,
                 NOTE_BOOL(MZuvuNoteModule, InitZuvuNote) NOTE(MZuvuNoteModule, FixActiveTaskData))
RECORDING_MODULE(StepVideo, MIncentiveVideoModule, NOTE(MIncentiveVideoModule, CalculateIncentiveVideoAppear))

class MLaunchStepsTest : public EntryTest {};

TEST_F(MLaunchStepsTest, TheModulesStepsRunInTheirOrder) {
    // The list is shared by the whole test program. It is not cleared again after Boot, so a step
    // run during the boot would show up as an extra entry.
    steps.clear();
    TestEntry::extraModules = [](VEntry& e) {
        e.AddModule(std::make_shared<MArchiveModule>());
        // Registered in an order of their own, so that only the loader decides the steps' order.
        e.AddModule(std::make_shared<StepVideo>());
        e.AddModule(std::make_shared<StepZuvuNote>());
        e.AddModule(std::make_shared<StepMonthly>());
        e.AddModule(std::make_shared<StepFestival>());
        e.AddModule(std::make_shared<StepRate>());
        e.AddModule(std::make_shared<StepLevelReward>());
        e.AddModule(std::make_shared<StepSevenDay>());
        e.AddModule(std::make_shared<StepGuide>());
        e.AddModule(std::make_shared<StepActivity>());
        e.AddModule(std::make_shared<StepActivityOpen>());
        e.AddModule(std::make_shared<StepOpen>());
        e.AddModule(std::make_shared<StepCrop>());
        e.AddModule(std::make_shared<StepBuilding>());
        e.AddModule(std::make_shared<StepTask>());
        e.AddModule(std::make_shared<StepABTest>());
        e.AddModule(std::make_shared<StepSegment>());
        e.AddModule(std::make_shared<StepLevel>());
    };
    Boot();
    MLaunchLoader().LoadComplete();
    // Comparing whole lists catches a step that is missing, repeated or out of place. A module may
    // appear at two points, as MTaskModule does: once after the tables are ready and again near
    // the end.
    EXPECT_EQ(
        steps,
        (std::vector<std::string>{
            "MLevelModule.InitComboGroupData", "MSegmengtModule.JudgeSegment", "MSegABTestModule.JudgeABTest",
            "MTaskModule.InitAfterSheetLoadComplete", "MBuildingModule.InitAfterSheetLoadComplete",
            "MCropModule.InitAfterSheetLoadComplete", "MOpenModule.InitAfterArchiveLoaded",
            "MActivityOpenModule.InitAfterArchiveLoaded", "MActivityModule.InitAfterArchiveLoaded",
            "MGuideModule.InitAfterLaunch", "MSevenDayLoginModule.initStatusList",
            "MLevelRewardModule.initStatusList", "MRateModule.InitData", "MFestivalModule.InitFestival",
            "MMonthlyModule.InitMonthly", "MZuvuNoteModule.InitZuvuNote", "MZuvuNoteModule.FixActiveTaskData",
            "MTaskModule.TryTriggerFirstTask", "MIncentiveVideoModule.CalculateIncentiveVideoAppear"}));
}

// The real game boot: its scene-loading module carries this loader, and the launch completes.
class MLaunchLoaderBootTest : public EntryTest {
  protected:
    void TearDown() override {
        engine::DeviceBridge::Reset();
        engine::Physics::Reset();
        HalcySDKUtil::adsRequested = false;
        EntryTest::TearDown();
    }
};

TEST_F(MLaunchLoaderBootTest, TheGameBootReachesLaunchCompletion) {
    // Adding the game's own entry component starts the boot, in place of the fixture's test entry
    // and its extraModules.
    engine::SceneObject::Create("Lurix")->AddComponent<MEntry>();
    ASSERT_TRUE(RunUntilReal([] { return V::GameMachine() != nullptr; }, 10));
    const auto scenes = V::Module<MSceneLoadModule>();
    ASSERT_NE(scenes, nullptr);
    // The cast gives null if the scene module carries some other loader, so the check below covers
    // the type as well as the presence.
    const auto loader = std::dynamic_pointer_cast<MLaunchLoader>(scenes->launchLoader());
    ASSERT_NE(loader, nullptr);
    const auto archive = V::ArchiveModule<MArchiveModule>();
    // The first login day is written by the launch completion, so a count of 1 is the sign that it
    // ran. It is polled because loading takes place over many frames.
    EXPECT_TRUE(RunUntilReal([&] { return archive->LoginDayCount() == 1; }, 10));
    EXPECT_EQ(archive->firstEnterGamingSceneVersionName, engine::Application::version());
    // The loader must not hold on to its loaded table data once the launch has completed.
    EXPECT_TRUE(loader->staticDataList.empty());
}

}  // namespace
}  // namespace Lurix

/*
 * Checks that an archive survives being saved as JSON text and read back, including when the text
 * is old, incomplete or damaged. Most tests build an MArchiveModule, turn it into text with Saved,
 * load that text again and compare the two texts, so equality here means equality of what is
 * saved. The store tests also look at the lookups built over the saved lists, which have to follow
 * the lists whenever these are read anew. The fuzz test at the end goes through the key-value
 * store instead of calling the reader directly, so it covers the backup and the log as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "game/base/MArchiveModule.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Mutate.h"
#include "tests/support/TestStore.h"

namespace Lurix {
namespace {

// Goes through the same field table that reading uses and starts from an empty object, so the text
// holds what the table writes and nothing else. State kept outside the table does not take part in
// comparisons made with this text.
std::string Saved(const MArchiveModule& archive) {
    engine::Json out = engine::Json::object();
    MArchiveModule::Fields().Write(archive, out);
    return out.dump();
}

TEST(MArchiveModule, ANewArchiveHasItsDefaultsAndReadsBackEqual) {
    MArchiveModule a;
    EXPECT_EQ(a.nextLevel(), 1);
    EXPECT_EQ(a.lastDifficltyPoints, 100);
    EXPECT_EQ(a.LastSalePassedLevelNum(), 999999);
    EXPECT_EQ(a.PreviousMainScene(), 10001);
    EXPECT_EQ(a.levelRewardOpenBoxKey(), 10001);
    EXPECT_EQ(a.lastRewardKey(), -1);
    EXPECT_EQ(a.last2RewardKey(), -1);
    EXPECT_TRUE(a.notificationIsOpen());
    EXPECT_EQ(a.currentPokerBackStyle, EPokerBackStyle::StyleA);
    // Both task lists have 22 slots. The daily one starts with 1 in slot 0, the active one with
    // zeros throughout.
    std::vector<int32_t> daily(22, 0);
    daily[0] = 1;
    EXPECT_EQ(a.currentZuvuNoteDailyTaskStruct()._task_data_list, daily);
    EXPECT_EQ(a.currentZuvuNoteActiveTaskStruct()._task_data_list, std::vector<int32_t>(22, 0));

    const std::string json = Saved(a);
    const auto back = VArchiveModule::FromJson<MArchiveModule>(json);
    ASSERT_NE(back, nullptr);
    // Comparing texts covers every written member at once, so a new field needs no extra line
    // here.
    EXPECT_EQ(Saved(*back), json);
}

TEST(MArchiveModule, MembersAreWrittenInSavedOrderAfterTheFrameworksOwn) {
    const auto json = engine::Json::parse(Saved(MArchiveModule()));
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    // The framework writes 8 members before the game's 195, 203 in all. The indices below are
    // written as 8 + n, where n is the position among the game's own members: _nextLevel is at n =
    // 6, so at 11 + 3 = 14 overall. Inserting a member shifts those after it.
    ASSERT_EQ(keys.size(), 8u + 195u);
    EXPECT_EQ(keys[0], "bind_platform_name");
    EXPECT_EQ(keys[7], "_logCacheList");
    EXPECT_EQ(keys[8], "SendLevel3ToMainSceneGuideDesignEvent");
    EXPECT_EQ(keys[8 + 6], "_nextLevel");
    EXPECT_EQ(keys[8 + 84], "_itemDataList");
    EXPECT_EQ(keys[8 + 162], "_zuvuNotePassLevelNum");
    EXPECT_EQ(keys[8 + 182], "_zuvuNoteGetEnergyNum");
    EXPECT_EQ(keys[8 + 191], "_superLotteryTurnFiveCount");
    // Stores are objects with their list; never null.
    EXPECT_TRUE(json["taskData"]["dynamicDataList"].is_array());
    EXPECT_TRUE(json["cropData"].contains("preGatherTicks"));
    EXPECT_EQ(json["currentPokerStyle"], 1000);
    // Nothing that lives only in memory is saved.
    for (const char* transient : {"_todoTask", "_key2ItemDataDict", "_lastRewardQuality", "onItemChange"}) {
        // The name is streamed so that a failure tells which member slipped into the saved text.
        EXPECT_FALSE(json.contains(transient)) << transient;
    }
}

TEST(MArchiveModule, OlderAndStrangerTextsReadOntoDefaults) {
    // Members missing, one unknown, others in another order, a store and a record list.
    const auto a = VArchiveModule::FromJson<MArchiveModule>(R"({
        "zzz_from_a_later_build": [1, 2],
        "_loginDayCount": 4,
        "_nextLevel": 37,
        "_itemDataList": [{"_key": 10001, "_num": 250}, {"_key": 10002, "_num": 3}],
        "taskData": {"dynamicDataList": [{"_key": 7}, {"_key": 7}, {"_key": 9}]},
        "_currentZuvuNoteDailyTaskStruct": {"_task_data_list": [5, 6]}
    })");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->nextLevel(), 37);
    EXPECT_EQ(a->LoginDayCount(), 4);
    // Absent from the text, so the default of a new archive stays.
    EXPECT_EQ(a->lastDifficltyPoints, 100);
    EXPECT_TRUE(a->notificationIsOpen());
    EXPECT_EQ(a->GetItemNum(EItem::GOLD), 250);
    // No record for this item was read; the count is then 0 rather than an error.
    EXPECT_EQ(a->GetItemNum(EItem::TICKET), 0);
    EXPECT_EQ(a->currentZuvuNoteDailyTaskStruct()._task_data_list, (std::vector<int32_t>{5, 6}));
    // Two records of key 7: the first is found, a third is refused, both stay in the list.
    auto first = a->taskData.dynamicDataList[0];
    // This compares shared pointers, so it proves that the very first record is returned and not
    // an equal one.
    EXPECT_EQ(a->taskData.GetData(7), first);
    EXPECT_FALSE(a->taskData.AddData(std::make_shared<MTaskDynamicData>(7)));
    EXPECT_EQ(a->taskData.dynamicDataList.size(), 3u);

    // Reading has three outcomes that callers must tell apart: a text with nothing in it gives a
    // null pointer, an empty object gives a complete default archive, and malformed JSON or a top
    // level that is not an object throws.
    for (const char* nothing : {"", "  ", "null"})
        EXPECT_EQ(VArchiveModule::FromJson<MArchiveModule>(nothing), nullptr);
    EXPECT_EQ(Saved(*VArchiveModule::FromJson<MArchiveModule>("{}")), Saved(MArchiveModule()));
    EXPECT_THROW(VArchiveModule::FromJson<MArchiveModule>("{broken"), std::exception);
    EXPECT_THROW(VArchiveModule::FromJson<MArchiveModule>("[1]"), std::exception);
}

TEST(MArchiveModule, DatesAreTicksAndNeverIsTheEarliest) {
    MArchiveModule a;
    EXPECT_EQ(a.LastOpenGameTime().ticks(), 0);
    // A date that was never set has 0 ticks and so sorts before any real date, which lets code
    // compare it without a special case.
    EXPECT_LT(a.LastOpenGameTime(), engine::DateTime(1970, 1, 1));
    a.setLastOpenGameTime(engine::DateTime(2026, 12, 26, 10, 30));
    const auto json = engine::Json::parse(Saved(a));
    // The saved form is the plain 64-bit tick count, not a formatted date.
    EXPECT_EQ(json["_lastOpenGameTime"].get<int64_t>(), engine::DateTime(2026, 12, 26, 10, 30).ticks());
    EXPECT_EQ(VArchiveModule::FromJson<MArchiveModule>(json.dump())->LastOpenGameTime(),
              engine::DateTime(2026, 12, 26, 10, 30));
}

TEST(MArchiveModule, ABusyArchiveRoundTrips) {
    MArchiveModule a;
    a.bind_platform_name = "Facebook";
    a.ModifyItemNum(EItem::GOLD, 1200, true);
    a.ModifyItemNum(EItem::STAR, 4, true);
    // Pushed straight onto the list, past the methods that add records. That is enough here
    // because the saved text is written from the list.
    a._pokerBackStyleDataList.push_back(std::make_shared<MPokerBackStyleData>(1002, true));
    a.taskData.AddData(std::make_shared<MTaskDynamicData>(101));
    a.cropData.opened = true;
    // Far beyond 32 bits, so the round trip fails if the value is narrowed on the way.
    a.cropData.preGatherTicks = 638'000'000'000'000'000LL;
    a.buildingData.AddData(std::make_shared<MBuildingDynamicData>(5));
    a.levelData.dynamicDataList.push_back(std::make_shared<MLevelDynamicData>(12));
    a.setCurrentComboGroup({{1, 2}, {3, 4}});
    SaleCountDownStruct sale;
    // An integer and a fraction in one free-form object: both must come back in the same notation
    // for the texts to match.
    sale.data = {{"key", 7}, {"price", 4.99}};
    sale.closeTimeTicks = 99;
    a.setCurrentCountDownSpecialSale(sale);
    a._currentMonthlyShopList.list.push_back({3, 1, 2});
    a.setActivityPayGiftStruct({true, false, true, false, false, true});
    a.CurrentSevenDayStatusData = {ESevenDayLogin::Signed, ESevenDayLogin::TimeOut};
    a.setEABTestTag(EABTest::TeamB);
    a.setCurActivityType(EActivityType::Valentine);
    a._funnelList = {EFunnelType::start, EFunnelType::third_level};
    const std::string json = Saved(a);
    EXPECT_EQ(Saved(*VArchiveModule::FromJson<MArchiveModule>(json)), json);
}

TEST(MAllDynamicData, StoresIndexOnFirstUseAndTakeOverOlderForms) {
    MAllTaskDynamicData tasks;
    auto a = std::make_shared<MTaskDynamicData>(3);
    EXPECT_TRUE(tasks.AddData(a));
    EXPECT_FALSE(tasks.AddData(nullptr));
    EXPECT_TRUE(tasks.DelData(a));
    // The record went with the first call, so deleting it again reports false.
    EXPECT_FALSE(tasks.DelData(a));
    auto again = std::make_shared<MTaskDynamicData>(3);
    tasks.AddData(std::make_shared<MTaskDynamicData>(8));
    tasks.AddData(again);
    // Key 3 is free again after the deletion, so a new record with it is accepted and goes to the
    // end of the list, behind key 8. A lookup that still held the old record would refuse it.
    EXPECT_EQ(tasks.dynamicDataList.back(), again);
    tasks.ClearData();
    EXPECT_FALSE(tasks.HasData(8));

    // A building store written by an older build: only the legacy list is filled.
    MAllBuildingDynamicData buildings;
    engine::FromJson(buildings,
                     engine::Json::parse(R"({"dynamicDataList": [], "dynamicBuildingList": [{"_key": 4}]})"));
    EXPECT_TRUE(buildings.HasData(4));
    const auto saved = engine::ToJson(buildings);
    // The legacy record is taken over into the current list, and the legacy list is still written
    // with its one entry.
    EXPECT_EQ(saved["dynamicDataList"].size(), 1u);
    EXPECT_EQ(saved["dynamicBuildingList"].size(), 1u);
}

// A scripted set of a list member replaces the list the lookups are built from.
TEST(MArchiveModule, ReadingMembersRebuildsTheLookupsFromTheListsRead) {
    MArchiveModule a;
    a.ModifyItemNum(EItem::GOLD, 1000, true);
    a.taskData.AddData(std::make_shared<MTaskDynamicData>(5));
    a.ModifyPokerBackStyle(2, true);
    // Using the lookup before the read matters: it now reflects the old lists, so the checks below
    // would catch one that was kept.
    ASSERT_EQ(a.GetItemNum(EItem::GOLD), 1000);

    a.ReadMembers(engine::Json::parse(R"({
        "_itemDataList": [{"_key": 10001, "_num": 777}],
        "taskData": {"dynamicDataList": [{"_key": 6}]},
        "_pokerBackStyleDataList": [{"_key": 1, "_isHave": true}, {"_key": 3, "_isHave": true}]})"));
    EXPECT_EQ(a.GetItemNum(EItem::GOLD), 777);
    a.ModifyItemNum(EItem::GOLD, 3, false);
    // The amount is added to what was read, not to the earlier 1000: 777 + 3 = 780.
    EXPECT_EQ(a.GetItemNum(EItem::GOLD), 780);
    EXPECT_EQ(a._itemDataList.front()->num(), 780) << "the change reaches the saved record";
    EXPECT_FALSE(a.taskData.HasData(5));
    EXPECT_TRUE(a.taskData.HasData(6));
    // Style 2 was owned before the read but is not in the list read, so it must be forgotten.
    EXPECT_FALSE(a.GetPokerBackStyleIsHave(2));
    EXPECT_TRUE(a.GetPokerBackStyleIsHave(3));
}

TEST(MDefine, FiftyTwoCardValuesSuitBySuit) {
    const auto& values = MDefine::allPokerValue();
    ASSERT_EQ(values.size(), 52u);
    // A value is suit * 100 + rank, with suits 1 to 4 and ranks 1 to 13. Index 12 is the last card
    // of suit 1 (113), index 13 the first of suit 2 (201), and index 51 the last of suit 4 (413).
    EXPECT_EQ(values[0], 101);
    EXPECT_EQ(values[12], 113);
    EXPECT_EQ(values[13], 201);
    EXPECT_EQ(values[51], 413);
    for (const int32_t v : values) {
        EXPECT_NE(v % 100, 0);
        EXPECT_LE(v % 100, 13);
    }
}

// The stored-archive reader on damaged texts: seeded mutations of real archives, for
// ZUVU_FUZZ_SECONDS (see tests/support/Mutate.h). Whatever the text, loading neither throws nor
// loses it: a text that does not read cleanly is in a backup before anything saves over it, what
// is saved reads back cleanly, and the log describes the text without quoting it.
std::vector<std::string> Corpus() {
    // One archive with defaults and one with varied values: a negative count, a fraction, large
    // ticks and text outside ASCII. Both are passed through Saved, so the mutations start from
    // texts that contain the full set of members.
    MArchiveModule fresh;
    MArchiveModule played;
    played.ReadMembers(engine::Json::parse(R"({
        "bind_platform_name": "Facebook", "bind_platform_id": "1001", "_nextLevel": 37,
        "lastDifficltyPoints": 180, "_isLevelAllComplete": true, "_ADjustDayPlayTime": 12.5,
        "_lastOpenGameTime": 638765000000000000, "SaleShowedToday": [3, 4],
        "_itemDataList": [{"_key": 10001, "_num": 500}, {"_key": 10003, "_num": -2}],
        "_logCacheList": ["a", "卡牌"], "firstEnterGamingSceneVersionName": "1.0.0"})"));
    return {Saved(fresh), Saved(played)};
}

TEST(ArchiveReaderFuzz, DamagedStoredArchivesAreKeptAndNeverCrashTheReader) {
    const std::vector<std::string> corpus = Corpus();
    // Switched off for the many runs, which log errors on purpose, and on again after the loop.
    // The early returns below leave the lambda alone, so the line that restores it is still
    // reached.
    engine::Log::SetStandardError(false);
    const int64_t runs = testing_support::FuzzFor(
        corpus, testing_support::FuzzSeconds(), [&](const std::string& text, uint64_t seed) {
            if (testing::Test::HasFailure()) return;  // the first failing input is the one to read
            SCOPED_TRACE("mutation seed " + std::to_string(seed));
            // A fresh store for each run, so that the entries counted below come from this text
            // alone.
            testing_support::TestStore store;
            engine::KeyValueStore::SetString(VArchiveModule::kArchiveKey, text);
            testing_support::LogCapture log;

            std::shared_ptr<MArchiveModule> archive;
            EXPECT_NO_THROW(archive = VArchiveModule::LoadStoredOrNew<MArchiveModule>());
            if (!archive) return;
            // The stored text is one entry; a second one is its backup.
            const bool backedUp = store.memory().size() == 2;
            // Values read but out of range are repaired with a warning; a text that did not read is
            // an error.
            EXPECT_EQ(backedUp, !log.Messages(engine::LogLevel::Error).empty())
                << "a backup exactly when the log says the text did not read";
            for (const auto& [key, value] : store.memory().entries()) {
                // Compared before SaveAll below, while the archive key still has to hold the text
                // as it was put there.
                EXPECT_TRUE(value == engine::StoredValue(text))
                    << "the stored text and its backup are untouched";
            }
            // An undamaged text has over 200 members, so a message this short cannot contain it
            // whole.
            for (const auto& entry : log.entries()) EXPECT_LT(entry.message.size(), 400u);

            const std::string saved = archive->SaveAll();
            MArchiveModule again;
            // The repaired archive must be a fixed point: its text reads without complaint, and
            // saving it once more gives the same text.
            EXPECT_TRUE(again.ReadMembers(engine::Json::parse(saved))) << "what is saved reads back cleanly";
            EXPECT_EQ(Saved(again), saved);
        });
    engine::Log::SetStandardError(true);
    RecordProperty("runs", std::to_string(runs));
}

}  // namespace
}  // namespace Lurix

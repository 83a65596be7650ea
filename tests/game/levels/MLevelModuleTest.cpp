// The level ladders: positions per ladder, the ladder after the main one, the saved records with
// the difficulty rule, and the combo groups at launch.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "tests/game/levels/LevelsFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

using engine::Json;

// Checks the level module against small tables loaded per test, on top of the booted archive.
// Calls go through the module, and results are read back from it, from its records and from the
// archive lists and counters behind them. The active ladder, e_level, selects the position and the
// record list in use, so tests set it before asking. Records are shared pointers also held in the
// archive's lists, which lets a test compare identity as well as values.
class MLevelModuleTest : public LevelsTest {};

// Keeps the saved order, so comparing the result also checks where new groups are inserted.
std::vector<std::pair<int32_t, int32_t>> Groups() {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& g : V::ArchiveModule<MArchiveModule>()->currentComboGroup())
        out.emplace_back(g.comboKey, g.comboNum);
    return out;
}

TEST_F(MLevelModuleTest, ComboGroupsAreAddedForNewRowsAndKeptForOldOnes) {
    const auto module = levels();
    // No Combo table: nothing happens.
    module->InitComboGroupData();
    EXPECT_TRUE(Groups().empty());
    EXPECT_EQ(module->GetComboNum(10001), 0);

    Json rows = Json::array();
    for (int key : {10001, 10002, 10003}) rows.push_back({{"key", key}, {"times", 3}});
    LoadTable("Lurix.ComboSheetData", "1", rows);
    // One saved key has a row in the table and the other, 10009, has none.
    archive()->setCurrentComboGroup({ComboGroup{10002, 4}, ComboGroup{10009, 1}});
    module->InitComboGroupData();
    // Saved groups keep their place and count, even 10009 without a row. The missing keys 10001
    // and 10003 follow in table order, starting at 0.
    const std::vector<std::pair<int32_t, int32_t>> expected = {
        {10002, 4}, {10009, 1}, {10001, 0}, {10003, 0}};
    EXPECT_EQ(Groups(), expected);
    module->InitComboGroupData();
    EXPECT_EQ(Groups(), expected) << "a second run adds nothing";

    // The second argument is a change, not a new total: 0 + 1 + 1 - 1 leaves 1. Key 55555 has no
    // group, and the call does not create one.
    module->SetComboNum(10001, 1);
    module->SetComboNum(10001, 1);
    module->SetComboNum(10001, -1);
    module->SetComboNum(55555, 1);
    EXPECT_EQ(module->GetComboNum(10001), 1);
    EXPECT_TRUE(module->isComboKeyRepeat(10009));
    EXPECT_FALSE(module->isComboKeyRepeat(55555));
}

TEST_F(MLevelModuleTest, CorrespondLevelMapsOffsetsPerLadder) {
    struct Case {
        ELevel ladder;
        int32_t set;
        int32_t stored;
    };
    // A ladder's base is taken off only when the value lies above it: 1001 becomes 1, while 1000
    // and 7 stay as they are. The order of the cases matters, since the archive checks at the end
    // read the last value each ladder stored.
    const Case cases[] = {
        {ELevel::ActivityLevels, 1001, 1}, {ELevel::ActivityLevels, 1000, 1000},
        {ELevel::ActivityLevels, 7, 7},    {ELevel::ExpertLevels, 990003, 3},
        {ELevel::ExpertLevels, 5, 5},      {ELevel::FestivalLevels, 3004, 4},
        {ELevel::MonthlyLevels, 4003, 3},  {ELevel::MonthlyLevels, 3, 3},
        {ELevel::AllLevels, 12, 12},
    };
    const auto module = levels();
    for (const Case& c : cases) {
        module->e_level = c.ladder;
        module->setCorrespondLevel(c.set);
        EXPECT_EQ(module->correspondLevel(), c.stored) << static_cast<int>(c.ladder) << " set " << c.set;
    }
    // The Festival and Monthly ladders share one position.
    module->e_level = ELevel::MonthlyLevels;
    module->setCorrespondLevel(4006);
    module->e_level = ELevel::FestivalLevels;
    EXPECT_EQ(module->correspondLevel(), 6);
    // Left from the last Activity case, 7; the other ladders' writes did not touch it.
    EXPECT_EQ(archive()->activityCurLevel(), 7);
    EXPECT_EQ(archive()->expertLevel(), 5);
    EXPECT_EQ(archive()->nextLevel(), 12);
}

TEST_F(MLevelModuleTest, JudgeLevelModeTurnsToExpertOnlyAfterTheMainLadderIsComplete) {
    Json rows = Json::array();
    for (int key = 1; key <= 50; ++key) rows.push_back(LevelRow(key, key));
    LoadTable("Lurix.LevelSheetData", "AllLevels", rows);
    struct Case {
        int32_t nextLevel;
        bool complete;
        ELevel ladder;
        bool completeAfter;
    };
    // The ladder has 50 rows. At 1 and 49 a set completion flag is stale and gets cleared; at 50
    // the flag decides, because the last level may still be unplayed or lost; 51 is past the end.
    const Case cases[] = {{1, true, ELevel::AllLevels, false},
                          {49, true, ELevel::AllLevels, false},
                          {50, false, ELevel::AllLevels, false},
                          {50, true, ELevel::ExpertLevels, true},
                          {51, true, ELevel::ExpertLevels, true}};
    const auto module = levels();
    for (const Case& c : cases) {
        // Starting from a third ladder shows that the call itself picks the result, even when the
        // answer is the main ladder.
        module->e_level = ELevel::FestivalLevels;
        archive()->setNextLevel(c.nextLevel);
        archive()->setIsLevelAllComplete(c.complete);
        module->JudgeLevelMode();
        EXPECT_EQ(module->e_level, c.ladder) << c.nextLevel;
        EXPECT_EQ(archive()->isLevelAllComplete(), c.completeAfter) << c.nextLevel;
    }
}

TEST_F(MLevelModuleTest, RecordsFollowTheDifficultyRule) {
    LoadTable("Lurix.LevelSheetData", "AllLevels",
              Json::array({LevelRow(1, 1), LevelRow(2, 2, "l1", 150, 2, 30)}));
    const auto module = levels();
    module->ReadDynamicData();
    // A reference, so the later checks see each change to the running difficulty.
    auto& points = archive()->lastDifficltyPoints;
    ASSERT_EQ(points, 100);

    // Ordinary level: +20 a win, -20 a loss or a break.
    const auto plain = module->GetLevelDynamicData(1);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->crtOverrideDP(), 0);
    plain->Win();
    plain->Win();
    plain->Win();
    plain->Break();
    // Three wins and a break: 100 + 60 - 20 = 140.
    EXPECT_EQ(points, 140);
    EXPECT_EQ(plain->lostCount(), 0) << "a break is no loss";
    plain->Lost();
    EXPECT_EQ(points, 120);
    EXPECT_EQ(plain->lostCount(), 1);

    // Override level: its own difficulty until first won, lowered from the second loss on.
    const auto hard = module->GetLevelDynamicData(2);
    ASSERT_NE(hard, nullptr);
    // The row gives 150, a threshold of 2 losses and a step of 30. The first loss only counts, the
    // second takes 150 to 120 and the third 120 to 90.
    const int32_t expected[] = {150, 120, 90};
    for (int32_t value : expected) {
        hard->Lost();
        EXPECT_EQ(hard->crtOverrideDP(), value);
    }
    // A break lowers the difficulty by the same step once the threshold is reached, yet leaves the
    // loss count at 3.
    hard->Break();
    EXPECT_EQ(hard->crtOverrideDP(), 60);
    EXPECT_EQ(hard->lostCount(), 3);
    // The first two losses take 60 to 30 and then 0; the other three show that it stops at 0
    // instead of going negative.
    for (int i = 0; i < 5; ++i) hard->Lost();
    EXPECT_EQ(hard->crtOverrideDP(), 0);
    EXPECT_EQ(points, 120) << "an override level leaves the running difficulty alone";

    int successes = 0;
    module->onLevelSuccess += [&](MLevelDynamicData* record) {
        EXPECT_EQ(record, hard.get());
        ++successes;
    };
    hard->Win();
    hard->Lost();
    hard->Break();
    EXPECT_EQ(successes, 1);
    // Losses are still counted after the win, 3 + 5 + 1 = 9, and neither the win nor the break
    // changes the count.
    EXPECT_EQ(hard->lostCount(), 9);
    EXPECT_EQ(hard->crtOverrideDP(), 0);
    EXPECT_EQ(points, 120) << "a won override level changes neither value";
}

TEST_F(MLevelModuleTest, RecordsAreKeptPerLadderAndCreatedOnce) {
    LoadTable("Lurix.LevelSheetData", "AllLevels", Json::array({LevelRow(1, 1)}));
    LoadTable("Lurix.LevelSheetData", "FestivalLevels", Json::array({LevelRow(3001, 3001)}));
    const auto module = levels();
    const auto first = module->GetLevelDynamicData(1);
    // The second request returns the same object, so callers share one record and the saved list
    // does not grow.
    EXPECT_EQ(module->GetLevelDynamicData(1), first);
    EXPECT_EQ(archive()->levelData.dynamicDataList.size(), 1u);
    EXPECT_EQ(module->GetLevelDynamicData(3001), nullptr) << "not a row of the active ladder";

    // Switching the ladder is enough: the same key now finds its row, and the new record goes to
    // the Festival list while the main list keeps its single entry.
    module->e_level = ELevel::FestivalLevels;
    ASSERT_NE(module->GetLevelDynamicData(3001), nullptr);
    EXPECT_EQ(archive()->festivalLevelData.dynamicDataList.size(), 1u);
    EXPECT_EQ(archive()->levelData.dynamicDataList.size(), 1u);

    // Saved under the record's own names.
    const Json saved = engine::ToJson(*first);
    // These names are the keys of the saved JSON, so renaming a field changes the save format.
    EXPECT_TRUE(saved.contains("_key") && saved.contains("_crtOverrideDP") &&
                saved.contains("_intervalDays"));
}

TEST_F(MLevelModuleTest, RepeatedSavedKeysAreLoggedAndSkipped) {
    LoadTable("Lurix.LevelSheetData", "AllLevels", Json::array({LevelRow(5, 5)}));
    auto& list = archive()->levelData.dynamicDataList;
    // Both records go straight into the saved list, bypassing the lookup that would have returned
    // the first one again.
    list.push_back(std::make_shared<MLevelDynamicData>(5));
    list.push_back(std::make_shared<MLevelDynamicData>(5));
    list.back()->Win();
    testing_support::LogCapture log;
    const auto module = levels();
    module->ReadDynamicData();
    // The second read must not report the key again, which is why the count below is exactly 1.
    module->ReadDynamicData();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "重复的Key=5"), 1);
    EXPECT_EQ(module->GetLevelDynamicData(5), list.front()) << "the first record wins";
    EXPECT_EQ(list.size(), 2u) << "the repeat stays saved";
}

TEST_F(MLevelModuleTest, StoredOverrideIsClampedWhenRead) {
    LoadTable("Lurix.LevelSheetData", "AllLevels", Json::array({LevelRow(1, 1, "l1", 40)}));
    // The range is 0 to 200, both ends included: -5 reads as 0, 250 as 200, and 70 passes through.
    // The row's own 40 does not replace a stored value.
    for (const auto& [stored, read] : {std::pair{-5, 0}, std::pair{250, 200}, std::pair{70, 70}}) {
        MLevelDynamicData record;
        engine::FromJson(record, Json{{"_key", 1}, {"_crtOverrideDP", stored}});
        EXPECT_EQ(record.crtOverrideDP(), read);
        // Serialised after the getter has run, so this sees what the read left in the field.
        EXPECT_EQ(engine::ToJson(record)["_crtOverrideDP"], read) << "the clamped value is stored";
    }
}

TEST_F(MLevelModuleTest, EntryCountsRetriesAndWholeDaysSinceTheFirstPlay) {
    LoadTable("Lurix.LevelSheetData", "AllLevels", Json::array({LevelRow(1, 1)}));
    const engine::DateTime first(engine::DateTime::TicksPerDay * 740000 +
                                 engine::DateTime::TicksPerHour * 20);
    // The clock is pinned before InitEnterGamingTime, which stores the current time as the first
    // play.
    engine::Clock::Pin(first);
    archive()->setNextLevel(12);
    // An empty version name and a zero time stand for a first play that was not recorded yet; the
    // call fills in both.
    archive()->firstEnterGamingSceneVersionName.clear();
    archive()->setFirstEnterGamingSceneDateTime(engine::DateTime(0));
    levels()->InitEnterGamingTime();
    EXPECT_EQ(archive()->firstEnterGamingSceneVersionName, "-1");
    EXPECT_EQ(archive()->firstEnterGamingSceneDateTime(), first);

    const auto record = levels()->GetLevelDynamicData(1);
    // The first play was at 20:00, so five hours later is already the next date, yet the interval
    // is 0: elapsed time counts, not midnights.
    engine::Clock::Pin(first.AddTicks(engine::DateTime::TicksPerHour * 5));
    record->Entry();
    EXPECT_EQ(record->intervalDays(), 0);
    // 47 hours is one whole day and 23 hours, and the remainder is dropped, giving 1.
    engine::Clock::Pin(first.AddTicks(engine::DateTime::TicksPerHour * 47));
    record->Entry();
    EXPECT_EQ(record->intervalDays(), 1);
    // Each Entry adds one, whatever the interval.
    EXPECT_EQ(record->retryCount(), 2);
}

}  // namespace
}  // namespace Lurix

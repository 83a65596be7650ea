// The tutorial's step records, the guide module's launch pass and its handlers, and the design
// events, on small Guide tables built in place over the farm fixture's archive and tasks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Analytics.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/MDefine.h"
#include "game/base/MTools.h"
#include "game/guide/MGuideDesignEventModule.h"
#include "game/guide/MGuideModule.h"
#include "tests/game/home/FarmFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingAnalytics.h"

namespace Lurix {
namespace {

using engine::Json;
using TC = EGuideTriggerCondition;
using CC = EGuideCompleteCondition;
using AC = EGuideArchiveCondition;

// Builds small tutorial tables as JSON, runs records and the module over them, and checks which
// values, events and log lines come out. Rows become JSON through Row and Params, and LoadGuide
// puts them in the sheet pool. LaunchGuide then builds a module over that table and the archive.
// Tests either drive a record directly or call the module's handlers and read the result back
// through Record. The archive outlives the module within a test, so a relaunch is TearDownGuide
// followed by LaunchGuide, with the records carried over.
Json Params(const std::vector<std::vector<std::string>>& lists) {
    Json out = Json::array();
    for (const auto& l : lists) out.push_back({{"list", l}});
    return out;
}

// A step row: conditions with their parameter entries, a card target by default.
struct Row {
    // The cases fill these fields by position, so their order matters: Row{10001, {1}, {{"1"}}}
    // sets key, trigger and triggerParams and leaves the rest at the defaults below.
    int32_t key;
    std::vector<int32_t> trigger;
    // Entry i holds the parameters of condition i in trigger. The two lists are not forced to the
    // same length here, because a missing entry is itself a case of the launch test.
    std::vector<std::vector<std::string>> triggerParams;
    std::vector<int32_t> complete = {1};
    // One entry with no parameters, not an absent entry: Params turns it into a single object
    // whose list is empty, which pairs with the single complete condition above.
    std::vector<std::vector<std::string>> completeParams = {{}};
    std::vector<int32_t> archive = {1};
    std::vector<std::vector<std::string>> archiveParams = {{"1"}};
    int32_t targetType = 1;
    std::vector<std::string> targetParams = {"1"};
    float delay = 0;

    Json ToJson() const {
        return {{"key", key},
                {"triggerConditions", trigger},
                {"triggerParams", Params(triggerParams)},
                {"completeConditions", complete},
                {"completeParams", Params(completeParams)},
                {"archiveConditions", archive},
                {"archiveParams", Params(archiveParams)},
                {"targetType", targetType},
                {"targetParams", targetParams},
                {"delay", delay}};
    }
};

class GuideTest : public FarmTest {
  protected:
    void SetUp() override {
        FarmTest::SetUp();
        // Runs at both ends of a test, so that neither this test nor the next one starts from
        // state left in MTools.
        MTools::ResetForTests();
        // The main ladder's table, under the name the level lookups ask for.
        const Json levels = {{"type", "Lurix.LevelSheetData"},
                             {"name", std::string(MDefine::ALL_LEVELS)},
                             {"rows", Json::array({{{"key", 1}, {"index", 1}},
                                                   {{"key", 2}, {"index", 2}},
                                                   {{"key", 3}, {"index", 3}}})}};
        ASSERT_NE(V::Pool<VSheetDataPool>()->LoadFromJson(levels), nullptr);
        // The service is global, so TearDown sets it back to null; otherwise later events would
        // still reach this test's recorder.
        engine::Analytics::SetService(analytics);
    }
    void TearDown() override {
        engine::Analytics::SetService(nullptr);
        MTools::ResetForTests();
        FarmTest::TearDown();
    }

    // The assertion at the end is fatal for this helper alone: if loading fails, the helper
    // returns and the calling test goes on.
    void LoadGuide(const std::vector<Row>& rows) {
        Json json = Json::array();
        for (const auto& r : rows) json.push_back(r.ToJson());
        const Json table = {{"type", "Lurix.GuideSheetData"}, {"name", "Guide"}, {"rows", json}};
        // A case of a table replaces the one before.
        if (guideTable) V::Pool<VSheetDataPool>()->UnLoadAsset(guideTable);
        guideTable = V::Pool<VSheetDataPool>()->LoadFromJson(table);
        ASSERT_NE(guideTable, nullptr);
    }
    // The guide module of a fresh launch over the archive as it stands.
    void LaunchGuide() {
        // Initialize comes before InitAfterLaunch, and the rows must be loaded by then because the
        // launch pass reads them. Take a previous module down with TearDownGuide first, since
        // DoDestroy is called there and not by this assignment.
        guide = std::make_shared<MGuideModule>();
        guide->Initialize();
        guide->InitAfterLaunch();
    }
    void TearDownGuide() {
        // The check lets this run when no module was launched, and the reset makes a second call
        // harmless.
        if (guide) guide->DoDestroy();
        guide.reset();
    }
    // Gives null when the archive holds no record for the key, which the relaunch test uses to see
    // that a record was dropped.
    MGuideDynamicData::Ptr Record(int32_t key) { return archive()->guideData.GetData(key); }

    std::shared_ptr<MGuideModule> guide;
    std::shared_ptr<VSheetDataBase> guideTable;
    std::shared_ptr<testing_support::RecordingAnalytics> analytics =
        std::make_shared<testing_support::RecordingAnalytics>();
};

// --- the record's update rules ---

TEST_F(GuideTest, TriggerUpdatesScheduleThroughTheDelayedCallOnlyWhenTheAnswerChanges) {
    struct Case {
        const char* name;
        float delay;
        std::vector<bool> updates;
        // onStepTrigger calls seen (false: a hide) once the delay has run; a show fails for want of a
        // level in play, which the error line counts.
        int framesBefore;
        // The values onStepTrigger is expected to deliver, in order. A failed show raises nothing,
        // so only false can appear here.
        std::vector<bool> hides;
        int showAttempts;
    };
    // A new record starts with its trigger unmet, so a first update of false changes nothing. In
    // the last case true and then false each change the answer, so two calls are scheduled: the
    // first fails to show and logs once, the second raises the hide.
    const Case cases[] = {
        {"an unchanged value schedules nothing", 0, {false}, 0, {}, 0},
        {"delay 0 still goes through the scheduled call", 0, {true}, 0, {}, 1},
        {"there and back within the delay runs both calls in order", 0.5f, {true, false}, 0, {false}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Row row{10001, {1}, {{"1"}}};
        row.delay = c.delay;
        auto rowData = std::make_shared<GuideRowData>();
        engine::FromJson(*rowData, row.ToJson());
        auto record = std::make_shared<MGuideDynamicData>(rowData);
        std::vector<bool> seen;
        record->onStepTrigger += [&](MGuideDynamicData*, bool on) { seen.push_back(on); };
        testing_support::LogCapture log;
        for (const bool v : c.updates) record->UpdateTriggerConditionValue(TC::DealComplete, v);
        // Read before any frame has run, so a count of zero proves that the update itself does not
        // look for the target, even with a delay of 0.
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "找不到引导目标"), 0)
            << "nothing runs within the update";
        // Must outlast the longest delay in the cases, 0.5, or the scheduled calls would not have
        // run when the checks below read their results.
        RunFrames(60);
        EXPECT_EQ(seen, c.hides);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "找不到引导目标"), c.showAttempts);
        EXPECT_FALSE(record->triggered());
    }
}

TEST_F(GuideTest, CompleteAndArchiveValuesFollowTheirRules) {
    auto rowData = std::make_shared<GuideRowData>();
    // Two complete conditions, AnyClick and TargetClick, and two archive conditions, LevelBalance
    // and GuideComplete, so that one value alone can be seen not to be enough.
    engine::FromJson(*rowData,
                     Row{10001, {1}, {{"1"}}, {1, 2}, {{}, {}}, {1, 3}, {{"1"}, {"10000"}}}.ToJson());
    auto record = std::make_shared<MGuideDynamicData>(rowData);
    std::vector<std::string> events;
    record->onComplete +=
        [&](MGuideDynamicData*, bool on) { events.push_back(on ? "complete" : "uncomplete"); };
    record->onArchive += [&](MGuideDynamicData*) { events.push_back("archive"); };

    record->UpdateCompleteConditionValue(CC::AnyClick, true);
    EXPECT_TRUE(events.empty()) << "one of two complete values";
    record->UpdateCompleteConditionValue(CC::TargetClick, true);
    // Repeats the value just set: the answer stays complete, so no second "complete" is raised.
    record->UpdateCompleteConditionValue(CC::TargetClick, true);
    // One of the two values falling back is enough to undo the completion and raise "uncomplete".
    record->UpdateCompleteConditionValue(CC::AnyClick, false);
    record->UpdateArchiveConditionValue(AC::LevelBalance, true);
    record->UpdateArchiveConditionValue(AC::GuideComplete, true);
    // Comes after both archive values held and "archive" was raised. The fallback adds no event,
    // so the list ends with three entries.
    record->UpdateArchiveConditionValue(AC::GuideComplete, false);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "uncomplete", "archive"}));
    EXPECT_TRUE(record->archive()) << "a value falling back never clears the archive";

    // ForceArchive raises nothing.
    auto other = std::make_shared<MGuideDynamicData>(rowData);
    bool raised = false;
    other->onComplete += [&](MGuideDynamicData*, bool) { raised = true; };
    other->onArchive += [&](MGuideDynamicData*) { raised = true; };
    // Marks the step completed as well as archived, though neither completion nor archive
    // conditions were met.
    other->ForceArchive();
    EXPECT_FALSE(raised);
    EXPECT_TRUE(other->archive());
    EXPECT_TRUE(other->completed());

    // No archive conditions: true, with its error line.
    auto bare = std::make_shared<GuideRowData>();
    // The row is left without conditions on purpose. An empty archive list counts as met, so such
    // a step can be archived instead of staying open for good.
    bare->key = 10009;
    MGuideDynamicData none(bare);
    testing_support::LogCapture log;
    EXPECT_TRUE(none.ArchiveAble());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "异常存档"));
}

TEST_F(GuideTest, ACompleteValueFallingBackUntriggersAfterTheDelay) {
    // A step triggered by hand (its target found) whose completion falls back hides again.
    auto rowData = std::make_shared<GuideRowData>();
    engine::FromJson(*rowData, Row{10001, {}, {}, {1}, {{}}}.ToJson());
    auto record = std::make_shared<MGuideDynamicData>(rowData);
    std::vector<bool> seen;
    record->onStepTrigger += [&](MGuideDynamicData*, bool on) { seen.push_back(on); };
    record->UpdateCompleteConditionValue(CC::AnyClick, true);
    record->UpdateCompleteConditionValue(CC::AnyClick, false);
    // Gives a scheduled hide the time to run; without these frames an empty list would prove
    // nothing.
    RunFrames(5);
    EXPECT_TRUE(seen.empty()) << "never triggered: nothing to hide";
}

TEST_F(GuideTest, TargetsThatCannotBeFoundAreLoggedAndLeaveTheStepUntriggered) {
    struct Case {
        const char* name;
        Row row;
        const char* error;
    };
    const Case cases[] = {
        {"a card step with no level in play", Row{10001, {1}, {{"1"}}},
         "找不到引导目标，无法触发引导,key=10001"},
        {"a TargetClick card step without its row id",
         [] {
             // Complete condition 2 is TargetClick, and the card to click is named by
             // targetParams. With that list emptied there is no row id to look for.
             Row r{10002, {1}, {{"1"}}, {2}, {{}}};
             r.targetParams = {};
             return r;
         }(),
         "找不到引导目标，无法触发引导,key=10002"},
        {"a UI step on panel -1",
         [] {
             // Target type 4 looks for a widget by name on a panel, and the panel comes from the
             // parameter of trigger condition 3. Here that is -1, which names no single panel to
             // search.
             Row r{10003, {3}, {{"-1"}}};
             r.targetType = 4;
             r.targetParams = {"play"};
             return r;
         }(),
         "找不到引导目标，无法触发引导,key=10003"},
        {"a UI step on a panel with no such widget",
         [] {
             Row r{10004, {3}, {{"1"}}};
             r.targetType = 4;
             r.targetParams = {"no/such/widget"};
             return r;
         }(),
         "找不到引导目标，无法触发引导,key=10004"},
        {"an unsupported target type",
         [] {
             Row r{10005, {1}, {{"1"}}};
             // Matches no supported target type, so the step fails with its own message, which
             // also carries the type, instead of the target-not-found line.
             r.targetType = 7;
             return r;
         }(),
         "不支持的引导目标类型,key=10005,targetType=7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto rowData = std::make_shared<GuideRowData>();
        engine::FromJson(*rowData, c.row.ToJson());
        auto record = std::make_shared<MGuideDynamicData>(rowData);
        bool raised = false;
        record->onStepTrigger += [&](MGuideDynamicData*, bool) { raised = true; };
        testing_support::LogCapture log;
        // Called directly rather than through a condition update, so the lookup runs at once and
        // the checks need no frames.
        record->Trigger(true);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
        EXPECT_FALSE(record->triggered());
        EXPECT_FALSE(raised);
        EXPECT_EQ(record->hightLightTarget(), nullptr);
    }
}

// --- the launch pass ---

TEST_F(GuideTest, AFirstLaunchCreatesEveryRecordAndArchivesThoseAlreadyMet) {
    // A level counts as settled when its key is below the next level's: with 3 here, level 1 is
    // settled (1 < 3) and level 3 is not (3 < 3 fails).
    archive()->setNextLevel(3);
    tasks()->GetTaskData(100101);
    // The order of the rows is part of the case. 10005 points back to a step already archived,
    // while 10006 points ahead to 10007, whose record does not exist yet when 10006 is judged.
    LoadGuide({
        Row{10001, {1}, {{"1"}}, {1}, {{}}, {1}, {{"1"}}},       // level 1 settled: next row key 3 > 1
        Row{10002, {1}, {{"3"}}, {1}, {{}}, {1}, {{"3"}}},       // level 3 not yet settled
        Row{10003, {1}, {{"3"}}, {1}, {{}}, {}, {}},             // no archive condition
        Row{10004, {1}, {{"3"}}, {1}, {{}}, {2}, {{"100101"}}},  // task never unlocked
        Row{10005, {1}, {{"3"}}, {1}, {{}}, {3}, {{"10001"}}},   // its step is archived
        Row{10006, {1}, {{"3"}}, {1}, {{}}, {3}, {{"10007"}}},   // its step has no record yet
        Row{10007, {1}, {{"3"}}, {1}, {{}}, {1}, {{"3"}}},
        Row{10008, {13}, {{"10001"}}, {1}, {{}}, {1}, {{"3"}}},  // one-parameter item count
        Row{10009, {1, 2}, {{"3"}}, {1}, {{}}, {1}, {{"3"}}},    // a parameter entry missing
    });
    testing_support::LogCapture log;
    LaunchGuide();
    const std::vector<std::pair<int32_t, bool>> expected = {{10001, true},  {10002, false}, {10003, true},
                                                            {10004, false}, {10005, true},  {10006, true},
                                                            {10007, false}, {10008, true},  {10009, true}};
    // 10006 ends up archived although 10007, the step it waits for, does not: a reference to a
    // step without a record counts as met.
    for (const auto& [key, archived] : expected) {
        ASSERT_NE(Record(key), nullptr) << key;
        EXPECT_EQ(Record(key)->archive(), archived) << key;
    }
    // The open steps waiting on DealComplete are 10002, 10004 and 10007. Archived steps are left
    // out, among them 10001 and the misconfigured 10009.
    EXPECT_EQ(guide->TriggerList(TC::DealComplete).size(), 3u);
    EXPECT_TRUE(guide->inGuide());
    // Condition 13 needs an item and a count, and this row gives one parameter. A misconfigured
    // row is logged and archived, so it cannot hold the tutorial open.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "引导配置错误,key=10008"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "引导配置错误,key=10009"));
    TearDownGuide();
}

TEST_F(GuideTest, ARelaunchKeepsResetsAndRederivesAsTheTableOfValuesSays) {
    // The trigger conditions 1, 3, 10, 13 and 12 are DealComplete, PanelOnTop, TaskUnchain,
    // GetItemNum and PassLevel. Value i of a saved record belongs to condition i of the row, so
    // the expected vectors below follow this order.
    LoadGuide({
        Row{10001,
            {1, 3, 10, 13, 12},
            {{"1"}, {"1"}, {"100101"}, {"10001", "5"}, {"1"}},
            {1},
            {{}},
            {1, 2},
            {{"1"}, {"100101"}}},
        Row{10002, {2}, {{"10001"}}, {1}, {{}}, {3}, {{"10001"}}},
    });
    // Saved: every trigger value true, complete true, LevelBalance and TaskStart true; 10002's
    // PreGuideComplete true while 10001 was completed but not archived.
    ReadStores(Json::object());
    archive()->guideData.ClearData();
    // Filled from JSON without row data, as a saved record would be. The launch pairs it with its
    // row by _key.
    auto first = std::make_shared<MGuideDynamicData>();
    engine::FromJson(*first, {{"_key", 10001},
                              {"_triggerValues", {true, true, true, true, true}},
                              {"_completeValues", {true}},
                              {"_archiveValues", {true, false}},
                              {"_archive", false}});
    auto second = std::make_shared<MGuideDynamicData>();
    engine::FromJson(*second, {{"_key", 10002},
                               {"_triggerValues", {true, true, true}},  // longer than the row's list: cut
                               {"_completeValues", {}},                 // shorter: padded with false
                               {"_archiveValues", {true}},
                               {"_archive", false}});
    auto gone = std::make_shared<MGuideDynamicData>();
    engine::FromJson(*gone, {{"_key", 10099}, {"_triggerValues", {}}, {"_archive", false}});
    archive()->guideData.AddData(first);
    archive()->guideData.AddData(second);
    archive()->guideData.AddData(gone);
    // Makes level 1 unsettled, so a PassLevel value that was merely kept would differ from one
    // worked out again.
    archive()->setNextLevel(1);

    LaunchGuide();
    EXPECT_EQ(Record(10099), nullptr) << "the record of a removed row is dropped";
    // DealComplete and PanelOnTop reset; TaskUnchain and GetItemNum kept; PassLevel re-derived
    // (1 < nextLevel 1 is false).
    EXPECT_EQ(first->_triggerValues, (std::vector<bool>{false, false, true, true, false}));
    // Completion is not carried over a launch: the saved true is back to false.
    EXPECT_EQ(first->_completeValues, (std::vector<bool>{false}));
    // LevelBalance stays true although level 1 is not settled under the next level set above, so
    // this value is kept from the save and not worked out again.
    EXPECT_EQ(first->_archiveValues, (std::vector<bool>{true, false}));
    // The referenced step was only completed, which a launch does not remember.
    EXPECT_EQ(second->_triggerValues, (std::vector<bool>{false}));
    EXPECT_EQ(second->_completeValues, (std::vector<bool>{false}));
    // The saved true is dropped: at a launch GuideComplete looks at whether the referenced step is
    // archived, and 10001 is not.
    EXPECT_EQ(second->_archiveValues, (std::vector<bool>{false}));
    TearDownGuide();
}

TEST_F(GuideTest, WithEveryStepArchivedNothingRemainsInGuide) {
    LoadGuide({Row{10001, {1}, {{"1"}}}, Row{10002, {1}, {{"1"}}, {1}, {{}}, {3}, {{"10001"}}}});
    LaunchGuide();
    EXPECT_TRUE(guide->inGuide());
    // Changes the records in the archive, which stay there when the module is taken down, so the
    // next launch finds both steps archived.
    Record(10001)->ForceArchive();
    Record(10002)->ForceArchive();
    TearDownGuide();
    LaunchGuide();
    EXPECT_FALSE(guide->inGuide());
    TearDownGuide();
}

// A run that starts as a player past the tutorial archives every step, new or saved, at launch.
TEST_F(GuideTest, APlayerPastTheTutorialHasEveryStepArchivedAtLaunch) {
    LoadGuide({Row{10001, {1}, {{"1"}}}, Row{10002, {2}, {{"10001"}}, {1}, {{}}, {3}, {{"10001"}}}});
    LaunchGuide();
    ASSERT_TRUE(guide->inGuide());
    // The first launch has left both records open in the archive, so the launch with the flag
    // meets saved records rather than creating them.
    TearDownGuide();
    MGuideModule::archiveAllAtLaunch = true;
    LaunchGuide();
    // The flag is static and would archive the steps of later tests too, so it is cleared right
    // after the one launch that needs it.
    MGuideModule::archiveAllAtLaunch = false;
    EXPECT_TRUE(Record(10001)->archive());
    EXPECT_TRUE(Record(10002)->archive());
    EXPECT_FALSE(guide->inGuide());
    EXPECT_TRUE(guide->TriggerList(EGuideTriggerCondition::DealComplete).empty());
    TearDownGuide();
}

// --- the handlers ---

TEST_F(GuideTest, KeyMatchingTakesEmptyListsMinusOneAndTheEventsKey) {
    struct Case {
        std::vector<std::string> params;
        int32_t key;
        bool set;
    };
    // An empty list and -1 match any key. Otherwise the match is on text, not on number: "7"
    // matches key 7 but "07" does not.
    const Case cases[] = {
        {{}, 7, true}, {{"-1"}, 7, true}, {{"7"}, 7, true}, {{"8"}, 7, false}, {{"07"}, 7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.params));
        // Records outlive the module, so without this the values and archive state of the previous
        // case would carry into the next launch.
        archive()->guideData.ClearData();
        // The first step's trigger and the second's archive condition take the key list (an
        // empty archive list already holds at the launch, as an unreadable one does).
        LoadGuide({Row{10001, {10}, {c.params}, {1}, {{}}, {1}, {{"99"}}},
                   Row{10002, {1}, {{"3"}}, {1}, {{}}, {2}, {c.params}}});
        LaunchGuide();
        // Level 99 in the archive condition of 10001 keeps that step open, so the handler still
        // has it to update.
        guide->TC_TaskUnchain_True(c.key);
        // 10002 has this one archive condition, so a match archives it at once and the archive
        // flag shows whether the key was accepted.
        guide->AC_TaskStart_True(c.key);
        EXPECT_EQ(Record(10001)->_triggerValues.at(0), c.set);
        EXPECT_EQ(Record(10002)->archive(), c.set);
        TearDownGuide();
    }
}

TEST_F(GuideTest, LevelPhasesSetLevelBalanceBeforeClearingDealCompleteAndBreakClearsIt) {
    // 10001 needs level 1 balanced and 10002 completed; 10002 waits for level 2, so it stays open
    // while the phases of level 1 are played through.
    LoadGuide({Row{10001, {1}, {{"1"}}, {1}, {{}}, {1, 3}, {{"1"}, {"10002"}}},
               Row{10002, {1}, {{"1"}}, {1}, {{}}, {1}, {{"2"}}}});
    LaunchGuide();
    guide->TC_DealComplete(1, true);
    EXPECT_TRUE(Record(10001)->_triggerValues[0]);
    // Comes before the clearing call, as in the level's own order, and the check after both shows
    // that clearing DealComplete leaves the balance value alone.
    guide->AC_LevelBalance_True(1);
    guide->TC_DealComplete(1, false);
    EXPECT_EQ(Record(10001)->_archiveValues, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Record(10001)->_triggerValues[0]);
    // Takes no level key, and clears the value that level 1 had set.
    guide->AC_LevelBalance_False();
    EXPECT_EQ(Record(10001)->_archiveValues, (std::vector<bool>{false, false}));
    // The other step's completion archives the first through GuideComplete once both hold.
    guide->AC_LevelBalance_True(1);
    // Completing 10002 is enough here, although it is not archived itself: the module passes the
    // completion on to the steps that wait for it. At a launch an archived step is needed instead.
    Record(10002)->UpdateCompleteConditionValue(CC::AnyClick, true);
    EXPECT_TRUE(Record(10001)->archive());
    // The one step left is 10002, which is completed but still waits for level 2.
    EXPECT_TRUE(guide->TriggerList(TC::DealComplete).size() == 1u) << "an archived step leaves the lists";
    TearDownGuide();
}

TEST_F(GuideTest, ItemPassLevelAndCardBackConditionsMatchTheirCounts) {
    LoadGuide({
        Row{10001, {13}, {{"10001", "100"}}},
        Row{10002, {13}, {{"10001", "x"}}},
        Row{10003, {12}, {{"2"}}},
        Row{10004, {14}, {{"0", "1"}}},
    });
    LaunchGuide();
    // Nothing has been added yet, so the count of 100 asked for by 10001 is not reached.
    guide->TC_OnGetItem_True();
    EXPECT_FALSE(Record(10001)->_triggerValues[0]);
    // 150 meets the 100 asked for. No handler is called by hand this time; the change in the
    // archive reaches the module by itself.
    archive()->ModifyItemNum(10001, 150, false);
    EXPECT_TRUE(Record(10001)->_triggerValues[0]) << "the item event drives it";
    EXPECT_FALSE(Record(10002)->_triggerValues[0]) << "an unparseable count never matches";
    // The argument is compared as the next level: row 10003 asks for level 2, so 2 < 2 fails here
    // and 2 < 3 holds in the call below.
    guide->TC_OnPassLevel_True(2);
    EXPECT_FALSE(Record(10003)->_triggerValues[0]);
    guide->TC_OnPassLevel_True(3);
    EXPECT_TRUE(Record(10003)->_triggerValues[0]);
    EXPECT_FALSE(guide->IsGetSpecialItemTriggered());
    TearDownGuide();
}

// --- design events ---

TEST_F(GuideTest, DesignEventsSendByNumberAndOnEachCompletion) {
    MGuideDesignEventModule design;
    // Numbers run from 1 to 66, so 0 and 67 lie just outside either end and send nothing.
    design.NewDesign(0);
    design.NewDesign(67);
    EXPECT_TRUE(analytics->designs.empty());
    design.NewDesign(1);
    design.NewDesign(66);
    ASSERT_EQ(analytics->designs.size(), 2u);
    EXPECT_EQ(analytics->designs[0].first, "Tutorial:Step01_StartGame:001_Start_Game");
    EXPECT_EQ(analytics->designs[1].first, "Tutorial:Step08_Task03:066_Enter_Sence_06_Home");
    // The array counts from 0 while the numbers count from 1, so index 29 holds the text of number
    // 30.
    EXPECT_EQ(std::string(MGuideDesignEventModule::events[29]),
              "Tutorial:Step05_Level02:030_Collect_Card_015");
    analytics->designs.clear();

    // A step completed, fallen back and completed again sends its number twice.
    LoadGuide({Row{10001, {1}, {{"1"}}, {1}, {{}}}, Row{10003, {1}, {{"1"}}, {1}, {{}}}});
    LaunchGuide();
    // Kept in a variable because the same delegate is needed again to unsubscribe.
    const auto hear = engine::Delegate<void(MGuideDynamicData*, bool)>::Bind(
        &design, &MGuideDesignEventModule::OnGuideComplete);
    guide->onGuideComplete += hear;
    Record(10001)->UpdateCompleteConditionValue(CC::AnyClick, true);
    // The fallback is reported to the listener too, but with false, and sends nothing.
    Record(10001)->UpdateCompleteConditionValue(CC::AnyClick, false);
    Record(10001)->UpdateCompleteConditionValue(CC::AnyClick, true);
    // Step 10003 has no design event tied to its completion, so the count below stays at the two
    // sent for 10001.
    Record(10003)->UpdateCompleteConditionValue(CC::AnyClick, true);
    // The delegate points at the local design module, so it is removed while that module still
    // exists.
    guide->onGuideComplete -= hear;
    ASSERT_EQ(analytics->designs.size(), 2u);
    EXPECT_EQ(analytics->designs[0].first, "Tutorial:Step03_Level01:004_Tutorial_001_Hands");
    EXPECT_EQ(analytics->designs[1].first, "Tutorial:Step03_Level01:004_Tutorial_001_Hands");
    TearDownGuide();
}

}  // namespace
}  // namespace Lurix

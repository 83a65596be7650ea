// Feature unlocks: which rows open at launch, which on a level win or a task finish, and that
// the unlocks outlive a restart while rows taken out of the table leave the save.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/Storage.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VPoolModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/MOpenModule.h"
#include "game/base/records/ShellRecords.h"
#include "game/home/MTaskModule.h"
#include "tests/framework/core/EntryFixture.h"

namespace Lurix {
namespace {

using F = EOpenFunc;

class MOpenModuleTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        TestEntry::extraModules = [](VEntry& e) {
            e.AddModule(VArchiveModule::LoadStoredOrNew<MArchiveModule>());
            e.AddModule(std::make_shared<MTaskModule>());
            e.AddModule(std::make_shared<MLevelModule>());
            e.AddModule(std::make_shared<MOpenModule>());
        };
    }

    // Boots, loads the tables, sets the level reached and runs the launch step.
    void Launch(int32_t nextLevel, bool withLaunchStep = true) {
        raised.clear();
        Boot();
        const auto pool = V::PoolModule()->GetLogic<VSheetDataPool>();
        engine::Json open = {
            {"type", "Lurix.OpenSheetData"}, {"name", "Open"}, {"rows", engine::Json::array()}};
        // key, func, condition, parameter
        const std::vector<std::tuple<int, F, EOpenCondition, std::string>> rows = {
            {1, F::WildBtn, EOpenCondition::Level, "105"},
            {2, F::UndoBtn, EOpenCondition::Level, "104"},
            {3, F::PiggyBank, EOpenCondition::Task, "7"},
            {4, F::FiveBtn, EOpenCondition::Task, "8"},
            {5, F::ComboSystem, EOpenCondition::Level, "x5"},
            {6, F::SevenDayLogin, EOpenCondition::Level, "999"},
            {7, F::Notification, EOpenCondition::None, "1"},
        };
        for (const auto& [key, func, condition, parameter] : rows) {
            open["rows"].push_back({{"key", key},
                                    {"func", static_cast<int>(func)},
                                    {"condition", static_cast<int>(condition)},
                                    {"parameter", parameter}});
        }
        ASSERT_NE(pool->LoadFromJson(open), nullptr);
        engine::Json levels = {
            {"type", "Lurix.LevelSheetData"}, {"name", "AllLevels"}, {"rows", engine::Json::array()}};
        for (int index = 1; index <= 6; ++index)
            levels["rows"].push_back({{"key", 100 + index}, {"index", index}});
        ASSERT_NE(pool->LoadFromJson(levels), nullptr);

        archive = V::ArchiveModule<MArchiveModule>();
        archive->setNextLevel(nextLevel);
        auto finished = std::make_shared<MTaskDynamicData>(7);
        finished->_isFinished = true;
        archive->taskData.AddData(finished);
        archive->taskData.AddData(std::make_shared<MTaskDynamicData>(8));
        open_ = V::Module<MOpenModule>();
        open_->onFuncOpen += [this](EOpenFunc f) { raised.push_back(f); };
        if (withLaunchStep) open_->InitAfterArchiveLoaded();
    }
    void WinLevel(int32_t key) {
        MLevelDynamicData level(key);
        V::Module<MLevelModule>()->onLevelSuccess.Invoke(&level);
    }
    std::vector<F> OpenOnes() {
        std::vector<F> out;
        for (int f = 0; f <= static_cast<int>(F::Notification); ++f) {
            if (open_->IsOpen(static_cast<F>(f))) out.push_back(static_cast<F>(f));
        }
        return out;
    }

    std::shared_ptr<MArchiveModule> archive;
    std::shared_ptr<MOpenModule> open_;
    std::vector<F> raised;
};

TEST_F(MOpenModuleTest, LaunchOpensWhatIsAlreadyPassedOrFinished) {
    Launch(5, false);
    EXPECT_TRUE(OpenOnes().empty()) << "nothing is open before the launch step";
    open_->InitAfterArchiveLoaded();
    // Level 4 is passed with the player at 5, level 5 is not; task 7 is finished, task 8 not; an
    // unparsable parameter, a missing level row and no condition never open at launch.
    EXPECT_EQ(OpenOnes(), (std::vector<F>{F::UndoBtn, F::PiggyBank}));
    EXPECT_TRUE(raised.empty()) << "no event for what opens at launch";
    EXPECT_EQ(archive->openData.dynamicDataList.size(), 7u);
    EXPECT_EQ(open_->trackCount(), 5u);
}

TEST_F(MOpenModuleTest, WinsAndFinishedTasksOpenTheirRowsOnce) {
    Launch(5);
    WinLevel(104);  // already open: nothing
    WinLevel(105);
    WinLevel(105);
    EXPECT_EQ(raised, std::vector<F>{F::WildBtn});

    auto task = archive->taskData.GetData(8);
    task->_isFinished = true;
    V::Module<MTaskModule>()->onTaskFinish.Invoke(task);
    // A row whose parameter does not parse has target 0.
    WinLevel(0);
    EXPECT_EQ(raised, (std::vector<F>{F::WildBtn, F::FiveBtn, F::ComboSystem}));
    EXPECT_EQ(OpenOnes(), (std::vector<F>{F::UndoBtn, F::ComboSystem, F::WildBtn, F::FiveBtn, F::PiggyBank}));
}

// Without the task chain and the level ladders, the launch step still opens what the archive's level
// passes, and the other rows wait on nothing.
TEST_F(MOpenModuleTest, WithoutTheTaskAndLevelModulesOnlyThePassedLevelOpens) {
    TestEntry::extraModules = [](VEntry& e) {
        e.AddModule(VArchiveModule::LoadStoredOrNew<MArchiveModule>());
        e.AddModule(std::make_shared<MOpenModule>());
    };
    Launch(5);
    EXPECT_EQ(OpenOnes(), std::vector<F>{F::UndoBtn}) << "task 7 is finished but nothing reads it";
    EXPECT_EQ(open_->trackCount(), 6u);
    EXPECT_TRUE(raised.empty());
}

TEST_F(MOpenModuleTest, UnlocksOutliveARestartAndRemovedRowsLeaveTheSave) {
    Launch(3);
    WinLevel(105);
    ASSERT_TRUE(open_->IsOpen(F::WildBtn));
    // A record of a row the table no longer has.
    archive->openData.AddData(std::make_shared<MOpenDynamicData>(99));
    archive->SaveAll();
    DestroyEntry();

    Launch(3);
    // The saved unlocks, though level 5 is not passed now (and task 7's record no longer says
    // finished: this fixture does not save that).
    EXPECT_EQ(OpenOnes(), (std::vector<F>{F::WildBtn, F::PiggyBank}));
    EXPECT_FALSE(archive->openData.HasData(99));
    EXPECT_EQ(archive->openData.dynamicDataList.size(), 7u);
    EXPECT_TRUE(raised.empty());
    DestroyEntry();

    // A player further on gets the level's unlock without any event.
    engine::KeyValueStore::DeleteKey(VArchiveModule::kArchiveKey);
    Launch(6);
    EXPECT_TRUE(open_->IsOpen(F::WildBtn));
    EXPECT_TRUE(raised.empty());
}

}  // namespace
}  // namespace Lurix

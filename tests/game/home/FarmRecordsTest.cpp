// The farm's saved records in the archive: every field written and read back, the saved form
// of a finished task, and the to-do record kept out of the save.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/data/VArchiveModule.h"
#include "game/base/MArchiveModule.h"

namespace Lurix {
namespace {

using engine::Json;

// Fills an archive with farm records, writes it to JSON, reads that back and compares the two.
// Both archives are written through the same Fields() description, so one comparison of the JSON
// covers all the saved fields. A field missing from that description would be missing on both
// sides, so some values are also checked on the object read back. The same JSON, with its store
// list emptied, then serves as an older save.
Json Saved(const MArchiveModule& archive) {
    Json out = Json::object();
    MArchiveModule::Fields().Write(archive, out);
    return out;
}

TEST(FarmRecords, EveryFarmRecordRoundTripsThroughTheArchive) {
    MArchiveModule a;
    auto task = std::make_shared<MTaskDynamicData>(100403);
    task->_isFinished = true;
    task->_uiUnchainedDraw = true;
    task->_uiFinishedDraw = true;
    a.taskData.AddData(task);
    auto doing = std::make_shared<MTaskDynamicData>(102502);
    doing->_isDoing = true;
    a.taskData.AddData(doing);

    auto building = std::make_shared<MBuildingDynamicData>(20004);
    building->_level = 2;
    building->_buildDTTicks = 639'000'000'000'000'000LL;
    building->_waitClickFinishDTTick = 639'000'006'000'000'000LL;
    building->_triggerTaskKey = 100403;
    building->_costSeconds = 600.5f;
    building->_costStars = 4;
    building->_speedUp = true;
    a.buildingData.AddData(building);
    // Pushed straight into the old list, so key 20001 is there and not in the store. That tells
    // the two lists apart further down.
    a.buildingData.dynamicBuildingList.push_back(std::make_shared<MBuildingDynamicData>(20001));

    a.cropData.AddData(std::make_shared<MCropDynamicData>(30003));
    a.cropData.opened = true;
    // Too large for a double to hold exactly: near this size doubles lie 128 apart, so a detour
    // through floating point would change the last digits.
    a.cropData.preGatherTicks = 639'000'000'123'456'789LL;
    a.setTodoTask(std::make_shared<TodoTaskInfo>(100403, TaskEvent::Complete));

    const Json saved = Saved(a);
    // Compares the whole object, so a renamed, added or dropped member fails, not just a wrong
    // value.
    EXPECT_EQ(saved["taskData"]["dynamicDataList"][0],
              Json::parse(R"({"_key":100403,"_isDoing":false,"_isFinished":true,"_speedUp":false,
                              "_uiUnchainedDraw":true,"_uiFinishedDraw":true})"));
    EXPECT_FALSE(saved.contains("_todoTask"));

    const auto back = VArchiveModule::FromJson<MArchiveModule>(saved.dump());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Saved(*back), saved);
    EXPECT_EQ(back->TodoTask(), nullptr) << "the to-do record is lost with a restart";
    const auto readTask = back->taskData.GetData(102502);
    ASSERT_NE(readTask, nullptr);
    EXPECT_TRUE(readTask->isDoing());
    const auto readBuilding = back->buildingData.GetData(20004);
    ASSERT_NE(readBuilding, nullptr);
    EXPECT_EQ(readBuilding->_waitClickFinishDTTick, building->_waitClickFinishDTTick);
    EXPECT_FLOAT_EQ(readBuilding->costSeconds(), 600.5f);
    EXPECT_TRUE(readBuilding->speedUp());
    // The store has a record of its own here, so the old list is read back as it was and not taken
    // over.
    EXPECT_EQ(back->buildingData.dynamicBuildingList.size(), 1u);
    EXPECT_TRUE(back->cropData.HasData(30003));
    EXPECT_EQ(back->cropData.preGatherTicks, a.cropData.preGatherTicks);

    // An older save with only the old building list: its records become the store's.
    Json older = saved;
    older["buildingData"]["dynamicDataList"] = Json::array();
    const auto fromOlder = VArchiveModule::FromJson<MArchiveModule>(older.dump());
    EXPECT_NE(fromOlder->buildingData.GetData(20001), nullptr);
    EXPECT_EQ(fromOlder->buildingData.GetData(20004), nullptr);
    // The takeover reaches the next save as well, where 20001 stands in the store's own list.
    EXPECT_EQ(Saved(*fromOlder)["buildingData"]["dynamicDataList"][0]["_key"], 20001);
}

}  // namespace
}  // namespace Lurix

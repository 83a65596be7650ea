// Saved records of the farm and the task chain inside the player archive.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Fields.h"
#include "game/shell/MDynamicData.h"

namespace Lurix {

class MTaskDynamicData : public MDynamicData {
  public:
    using MDynamicData::MDynamicData;
    // Whether the task is finished; the task chain sets it.
    bool isFinished() const { return _isFinished; }
    bool _isFinished = false;
};
class MAllTaskDynamicData : public MAllDynamicData<MTaskDynamicData> {};

class MBuildingDynamicData : public MDynamicData {
  public:
    using MDynamicData::MDynamicData;
};

// Building records; older archives kept them in dynamicBuildingList, which is taken over on
// the first lookup of a store whose own list is empty (and left as it is).
class MAllBuildingDynamicData : public MAllDynamicData<MBuildingDynamicData> {
  public:
    std::vector<std::shared_ptr<MBuildingDynamicData>> dynamicBuildingList;
    ENGINE_FIELDS_DERIVED(MAllBuildingDynamicData, MAllDynamicData<MBuildingDynamicData>, dynamicBuildingList)

  protected:
    void ReadOldDataList() override {
        if (dynamicDataList.empty()) dynamicDataList = dynamicBuildingList;
    }
};

class MCropDynamicData : public MDynamicData {
  public:
    using MDynamicData::MDynamicData;
};
class MAllCropDynamicData : public MAllDynamicData<MCropDynamicData> {
  public:
    bool opened = false;
    int64_t preGatherTicks = 0;
    ENGINE_FIELDS_DERIVED(MAllCropDynamicData, MAllDynamicData<MCropDynamicData>, opened, preGatherTicks)
};

// A task action the home screen runs after switching area; held in memory only.
struct TodoTaskInfo {
    int32_t taskID = 0;
    int32_t taskEvent = 0;
};

}  // namespace Lurix

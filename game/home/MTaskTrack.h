// Follows one unfinished task through its building: the building's construction start starts
// the task, its finish finishes it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "framework/core/VLogic.h"
#include "game/base/records/HomeRecords.h"

namespace Lurix {

class MTaskTrack : public VLogic {
    ENGINE_TYPE(MTaskTrack, VLogic)

    explicit MTaskTrack(MTaskDynamicData::Ptr localData);

    const MTaskDynamicData::Ptr& localData() const { return _localData; }
    void DoDestroy() override;

  private:
    void OnBuildStart(MBuildingDynamicData::Ptr building);
    void OnBuildFinish(MBuildingDynamicData::Ptr building);
    bool IsMine(const MBuildingDynamicData::Ptr& building);

    MTaskDynamicData::Ptr _localData;
    // On the building module's start (for a task with a building) and finish.
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace Lurix

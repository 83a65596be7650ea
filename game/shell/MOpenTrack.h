// Watches one closed unlock record: the level win or task finish its Open row names.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "framework/core/VLogic.h"

namespace Lurix {

class MOpenDynamicData;
class MLevelModule;
class MTaskModule;
class MLevelDynamicData;
class MTaskDynamicData;

class MOpenTrack : public VLogic {
    ENGINE_TYPE(MOpenTrack, VLogic)

  public:
    explicit MOpenTrack(std::shared_ptr<MOpenDynamicData> record);
    ~MOpenTrack() override;

    // Raised once, the first time the target is reported.
    engine::Event<MOpenTrack*> onTrigger;

    const std::shared_ptr<MOpenDynamicData>& dyData() const { return _dyData; }
    int32_t targetLevelKey() const { return _targetLevelKey; }
    int32_t targetTaskKey() const { return _targetTaskKey; }
    bool triggered() const { return _triggered; }

    // Leaves the level or task event.
    void DoDestroy() override;

  private:
    void OnLevelSuccess(MLevelDynamicData* level);
    void OnTaskFinish(std::shared_ptr<MTaskDynamicData> task);
    void Trigger();
    void Unsubscribe();

    std::shared_ptr<MOpenDynamicData> _dyData;
    std::shared_ptr<MLevelModule> _levelModule;
    std::shared_ptr<MTaskModule> _taskModule;
    int32_t _targetLevelKey = 0;
    int32_t _targetTaskKey = 0;
    bool _triggered = false;
};

}  // namespace Lurix

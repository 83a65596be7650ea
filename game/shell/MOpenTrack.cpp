// Unlock tracks.
#include "game/shell/MOpenTrack.h"

#include "framework/core/V.h"
#include "game/home/MTaskModule.h"
#include "game/levels/MLevelModule.h"
#include "game/shell/MOpenModule.h"
#include "game/shell/ShellRecords.h"
#include "game/shell/tables/OpenSheetData.h"

namespace Lurix {

// Turns the condition of one unlock record into a subscription on either the task or the level
// module, and raises a single trigger when the reported key equals the target. The constructor
// picks the event, the two handlers filter by key, and Trigger lets the first match through.
// Unsubscribe undoes the subscription from both DoDestroy and the destructor.
ENGINE_TYPE_DEFINE(MOpenTrack, "Lurix.MOpenTrack")

MOpenTrack::MOpenTrack(std::shared_ptr<MOpenDynamicData> record) : _dyData(std::move(record)) {
    const auto& row = _dyData ? _dyData->row() : nullptr;
    if (!row) return;
    // A parameter that does not parse gives target 0.
    const int32_t target = MOpenModule::ParseParameter(row->parameter).value_or(0);
    switch (static_cast<EOpenCondition>(row->condition)) {
        case EOpenCondition::Task:
            _targetTaskKey = target;
            _taskModule = V::Module<MTaskModule>();
            if (_taskModule)
                _taskModule->onTaskFinish += engine::Delegate<void(std::shared_ptr<MTaskDynamicData>)>::Bind(
                    this, &MOpenTrack::OnTaskFinish);
            break;
        case EOpenCondition::Level:
            _targetLevelKey = target;
            _levelModule = V::Module<MLevelModule>();
            if (_levelModule)
                _levelModule->onLevelSuccess +=
                    engine::Delegate<void(MLevelDynamicData*)>::Bind(this, &MOpenTrack::OnLevelSuccess);
            break;
        case EOpenCondition::None:
            break;
    }
}

MOpenTrack::~MOpenTrack() {
    Unsubscribe();
}

void MOpenTrack::OnLevelSuccess(MLevelDynamicData* level) {
    if (level && level->key() == _targetLevelKey) Trigger();
}

void MOpenTrack::OnTaskFinish(std::shared_ptr<MTaskDynamicData> task) {
    if (task && task->key() == _targetTaskKey) Trigger();
}

void MOpenTrack::Trigger() {
    if (_triggered) return;
    // Set before the handlers run, so a report arriving from inside one cannot raise the event
    // again.
    _triggered = true;
    onTrigger.Invoke(this);
}

// The delegates are rebuilt from the same object and method, which is how the event finds the ones
// to remove. The pointers are cleared last, so a second call does nothing.
void MOpenTrack::Unsubscribe() {
    if (_taskModule)
        _taskModule->onTaskFinish -=
            engine::Delegate<void(std::shared_ptr<MTaskDynamicData>)>::Bind(this, &MOpenTrack::OnTaskFinish);
    if (_levelModule)
        _levelModule->onLevelSuccess -=
            engine::Delegate<void(MLevelDynamicData*)>::Bind(this, &MOpenTrack::OnLevelSuccess);
    _taskModule.reset();
    _levelModule.reset();
}

void MOpenTrack::DoDestroy() {
    Unsubscribe();
    VLogic::DoDestroy();
}

}  // namespace Lurix

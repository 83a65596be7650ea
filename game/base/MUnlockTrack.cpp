// Unlock conditions by level or task.
#include "game/base/MUnlockTrack.h"

#include <charconv>

#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/home/MTaskModule.h"
#include "game/levels/MLevelModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MUnlockTrack, "Lurix.MUnlockTrack")

std::optional<int32_t> MUnlockTrack::ParseParameter(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

bool MUnlockTrack::ConditionHolds(int32_t condition, const std::string& parameter,
                                  const MArchiveModule* archive, MTaskModule* taskModule) {
    const auto target = ParseParameter(parameter);
    if (!target) return false;
    switch (static_cast<EOpenCondition>(condition)) {
        case EOpenCondition::Level: {
            const auto level = V::SheetData<LevelSheetData>(MDefine::ALL_LEVELS)->GetRowData(*target, true);
            return level && archive && level->index < archive->nextLevel();
        }
        case EOpenCondition::Task: {
            const auto task = taskModule ? taskModule->GetTaskData(*target) : nullptr;
            return task && task->isFinished();
        }
        case EOpenCondition::None:
            break;
    }
    return false;
}

MUnlockTrack::MUnlockTrack(int32_t condition, const std::string& parameter) {
    const int32_t target = ParseParameter(parameter).value_or(0);
    switch (static_cast<EOpenCondition>(condition)) {
        case EOpenCondition::Task:
            _targetTaskKey = target;
            _taskModule = V::Module<MTaskModule>();
            if (_taskModule)
                _subscription =
                    engine::Subscription(_taskModule, _taskModule->onTaskFinish,
                                         engine::Delegate<void(std::shared_ptr<MTaskDynamicData>)>::Bind(
                                             this, &MUnlockTrack::OnTaskFinish));
            break;
        case EOpenCondition::Level:
            _targetLevelKey = target;
            _levelModule = V::Module<MLevelModule>();
            if (_levelModule)
                _subscription = engine::Subscription(
                    _levelModule, _levelModule->onLevelSuccess,
                    engine::Delegate<void(MLevelDynamicData*)>::Bind(this, &MUnlockTrack::OnLevelSuccess));
            break;
        case EOpenCondition::None:
            break;
    }
}

MUnlockTrack::~MUnlockTrack() {
    Unsubscribe();
}

// The level module relays the wins of every ladder: a level with that key won is enough.
void MUnlockTrack::OnLevelSuccess(MLevelDynamicData* level) {
    if (level && level->key() == _targetLevelKey) Trigger();
}

void MUnlockTrack::OnTaskFinish(std::shared_ptr<MTaskDynamicData> task) {
    if (task && task->key() == _targetTaskKey) Trigger();
}

void MUnlockTrack::Trigger() {
    if (_triggered) return;
    _triggered = true;
    Fire();
}

void MUnlockTrack::Unsubscribe() {
    _subscription.Reset();
    _taskModule.reset();
    _levelModule.reset();
}

void MUnlockTrack::DoDestroy() {
    Unsubscribe();
    VLogic::DoDestroy();
}

}  // namespace Lurix

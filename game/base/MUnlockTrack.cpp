// Unlock conditions by level or task.
#include "game/base/MUnlockTrack.h"

#include <charconv>

#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/records/HomeRecords.h"
#include "game/base/records/LevelRecords.h"
#include "game/base/tables/LevelSheetData.h"

namespace Lurix {

// Answers whether an unlock condition already holds, and otherwise waits for the event that
// fulfils it. Construction subscribes to a single task or level source; the handlers compare the
// reported key with the target and pass a match to Trigger, which lets Fire run once. Both ways go
// through the function pointers in sources for tasks, so these must be set before a track is made.
ENGINE_TYPE_DEFINE(MUnlockTrack, "Lurix.MUnlockTrack")

std::optional<int32_t> MUnlockTrack::ParseParameter(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Parsing must reach the end of the text: "12" gives 12 and "-3" gives -3, while "12a", " 12",
    // "+12" and an overflowing number give nullopt.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

bool MUnlockTrack::ConditionHolds(int32_t condition, const std::string& parameter,
                                  const MArchiveModule* archive) {
    const auto target = ParseParameter(parameter);
    if (!target) return false;
    switch (static_cast<EOpenCondition>(condition)) {
        case EOpenCondition::Level: {
            const auto level = V::SheetData<LevelSheetData>(MDefine::ALL_LEVELS)->GetRowData(*target, true);
            // The comparison is strict: with nextLevel 5, a row of index 4 holds and one of index
            // 5 does not.
            return level && archive && level->index < archive->nextLevel();
        }
        case EOpenCondition::Task: {
            const auto task = sources.taskData ? sources.taskData(*target) : nullptr;
            return task && task->isFinished();
        }
        case EOpenCondition::None:
            break;
    }
    return false;
}

// Hears only what happens from now on; a condition met earlier does not fire the track, so ask
// ConditionHolds for that.
MUnlockTrack::MUnlockTrack(int32_t condition, const std::string& parameter) {
    const int32_t target = ParseParameter(parameter).value_or(0);
    switch (static_cast<EOpenCondition>(condition)) {
        case EOpenCondition::Task:
            _targetTaskKey = target;
            // With no source set the subscription stays empty and the track simply never fires.
            if (sources.hearTaskFinish)
                _subscription = sources.hearTaskFinish(
                    MUnlockSources::TaskHandler::Bind(this, &MUnlockTrack::OnTaskFinish));
            break;
        case EOpenCondition::Level:
            _targetLevelKey = target;
            if (sources.hearLevelSuccess)
                _subscription = sources.hearLevelSuccess(
                    MUnlockSources::LevelHandler::Bind(this, &MUnlockTrack::OnLevelSuccess));
            break;
        case EOpenCondition::None:
            break;
    }
}

// Covers a track released without DoDestroy, as the handler is bound to this object.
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
    // Set before Fire, so that a report arriving while Fire runs is turned away above. The
    // subscription itself outlives the trigger.
    _triggered = true;
    Fire();
}

void MUnlockTrack::Unsubscribe() {
    _subscription.Reset();
}

void MUnlockTrack::DoDestroy() {
    Unsubscribe();
    VLogic::DoDestroy();
}

}  // namespace Lurix

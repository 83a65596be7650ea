// The saved task record.
#include "framework/core/V.h"
#include "game/base/records/HomeRecords.h"
#include "game/home/tables/TaskSheetData.h"

namespace Lurix {

// Takes a saved task from waiting through doing to finished, raising an event at each step for
// MTaskModule to follow, and looks up its table row on first use.
const std::shared_ptr<TaskRowData>& MTaskDynamicData::row() {
    if (!_row) _row = V::SheetData<TaskSheetData>()->GetRowData(key());
    return _row;
}

void MTaskDynamicData::Start() {
    if (_isDoing || _isFinished) return;
    _isDoing = true;
    onTaskDoing(weak_from_this().lock());
}

void MTaskDynamicData::Finish() {
    if (!_isDoing) return;
    _isDoing = false;
    _isFinished = true;
    onTaskDone(weak_from_this().lock());
}

// Raises neither onTaskDoing nor onTaskDone, whereas FixFinish goes through Start and Finish.
void MTaskDynamicData::ForceFinish() {
    _isFinished = true;
    _uiUnchainedDraw = true;
    _uiFinishedDraw = true;
    _isDoing = false;
    _speedUp = false;
}

void MTaskDynamicData::FixFinish() {
    _uiUnchainedDraw = true;
    Start();
    Finish();
    _uiFinishedDraw = true;
}

}  // namespace Lurix

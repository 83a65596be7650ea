// The ZuvuNote pass module. What the item store needs of it: whether the open pass has a
// challenge of a type, and the cumulative counters it feeds. The pass's window, challenges and
// rewards come with the pass; until then the pass is never open.
#pragma once

#include <cstdint>

#include "framework/core/VModule.h"
#include "game/farmnote/FarmnoteRecords.h"

namespace Lurix {

class MZuvuNoteModule : public VModule {
    ENGINE_TYPE(MZuvuNoteModule, VModule)

    // Launch step: reward records and due challenge chapters; the pass fills it.
    virtual void InitZuvuNote() {}
    // Launch step: re-applies the unlocked challenges' targets; the pass fills it.
    virtual void FixActiveTaskData() {}

    virtual bool zuvuNoteIsOpen() { return false; }
    // True when the pass is open and one of its active or daily challenges is of that type.
    virtual bool IsTaskHasTaskType(EZuvuNoteTaskType type);
    // Adds n at the type's index of the archive's cumulative counters, once for every active
    // challenge in progress whose type the index feeds.
    virtual void AddZuvuNoteActiveData(EZuvuNoteTaskDataType type, int32_t n);

    // Seconds left in the pass window, and the same when a day or less remains (else 0).
    virtual int32_t RemainingTime() { return 0; }
    virtual int32_t LastDayTime() { return 0; }
    // A challenge completed and not claimed; a reward reached and not claimed.
    virtual bool IsMissionComplete() { return false; }
    virtual bool IsRewardAvailable() { return false; }
};

}  // namespace Lurix

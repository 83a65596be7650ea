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
    // The perk of an item as a fraction (0.25 takes a quarter off); 0 when no perk names it.
    virtual float GetPerkNum(int32_t item) {
        (void)item;
        return 0;
    }
    // True when the pass is open and one of its active or daily challenges is of that type.
    virtual bool IsTaskHasTaskType(EZuvuNoteTaskType type);
    // Adds n at the type's index of the archive's cumulative counters, once for every active
    // challenge in progress whose type the index feeds.
    virtual void AddZuvuNoteActiveData(EZuvuNoteTaskDataType type, int32_t n);
    // Complete the long-running and the daily challenges whose counters reached their targets;
    // the challenges come with the pass.
    virtual void CheckTaskComplete() {}
    virtual void CheckDailyTaskComplete() {}

    // Seconds left in the pass window, and the same when a day or less remains (else 0).
    virtual int32_t RemainingTime() { return 0; }
    virtual int32_t LastDayTime() { return 0; }
    // A challenge completed and not claimed; a reward reached and not claimed.
    virtual bool IsMissionComplete() { return false; }
    virtual bool IsRewardAvailable() { return false; }
};

}  // namespace Lurix

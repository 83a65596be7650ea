// The Festival event: whether it runs (its period under the schedule's deadline type, started and
// restarted here), the chapters that unlock one after another while the period runs, each a slice
// of the Festival ladder and a set of missions, the board reward of a won level, the countdowns
// the home screen shows and the shop's badge test.
#pragma once

#include <cstdint>
#include <memory>

#include "game/base/MEventStates.h"

namespace Lurix {

class MArchiveModule;
class MLevelModule;
class Festival_chapterRowData;

class MFestivalModule : public MFestivalState {
    ENGINE_TYPE(MFestivalModule, MFestivalState)

    void Initialize() override;

    bool festivalIsOpen() override;
    // Finds the chapter the period has reached; true only when that chapter starts here (the
    // ladder moves to its first level, its missions are created and the counters restart).
    virtual bool InitFestival();
    // A chapter's or a period's counting starts afresh: new missions marked, display level 1, the
    // mission counters 0 and the combo groups rebuilt.
    void ResetFestivalData();
    // Completes the running missions the counters now reach; after a won Festival level.
    virtual void CheckTaskComplete();
    // Puts the ladder back to its chapter's first level once it ran past the chapter.
    virtual void JudgeFestivalLevel();
    // The Festival items per board of a won level: the reward of the first chapter listing the key.
    virtual int32_t GetFestivalChaperReward(int32_t level);
    std::shared_ptr<Festival_chapterRowData> GetFestivalChaperByIndex(int32_t index) const;
    // The unlock time of the next chapter in whole seconds after the period start; 0 without one.
    int32_t GetNextMissionTime() const;
    // The period's length in seconds for the day-count and week-day types; 0 for the others.
    int32_t GetTotalTime() const;
    virtual int32_t LastDay();
    virtual int32_t LastDayTime();
    bool IsShopCanExchange() const;
    bool IsFestivalMissionFinish() const;
    bool IsTaskDoing(int32_t taskKey) const;
    bool IsTaskFinish(int32_t taskKey) const;

    const std::shared_ptr<Festival_chapterRowData>& curRowData() const { return _curRowData; }
    int32_t preRowDataLevelCount() const { return _preRowDataLevelCount; }

    // Seconds of play counted by the Festival panel and the levels; reported when the panel closes.
    int32_t festival_time = 0;
    // Set while a level starts with the event open; the level loading opens the event panel then.
    bool isLoadAssets = false;

  private:
    void StartPeriod(int32_t days);

    std::weak_ptr<MArchiveModule> _archive;
    std::weak_ptr<MLevelModule> _levelModule;
    std::shared_ptr<Festival_chapterRowData> _curRowData;
    int32_t _preRowDataLevelCount = 0;
};

}  // namespace Lurix

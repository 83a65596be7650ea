// The Monthly event, the second configuration of the Festival's mission engine: a period per
// calendar month, level chapters that fix the board reward of the Monthly ladder, task chapters
// that unlock missions by time, energy that refills by periods up to a cap, and a shop stocked
// per month. It stays closed while the Festival runs: both read the same ladder position, login
// days and mission counters.
#pragma once

#include <cstdint>
#include <memory>

#include "game/base/MEventStates.h"

namespace Lurix {

class MArchiveModule;
class MLevelModule;
class Monthly_levelchapterRowData;
class Monthly_taskchapterRowData;
class MMonthlyPanel;

class MMonthlyModule : public MMonthlyState {
    ENGINE_TYPE(MMonthlyModule, MMonthlyState)

    void Initialize() override;

    bool monthlyIsOpen() override;
    // Takes the energy cap, seeds the month's shop stock, finds the level and task chapters; true
    // only when a task chapter starts here (its missions created, the counters restarted).
    virtual bool InitMonthly();
    // The month check: a new calendar month starts a new period.
    virtual void CountDownResetAll();
    // New missions marked, the mission counters 0 and the combo groups rebuilt.
    void ResetFestivalData();
    virtual void CheckTaskComplete();
    // Seeds per board of a won level: the reward of the first level chapter listing the key.
    virtual int32_t GetMonthlyChaperReward(int32_t level);
    std::shared_ptr<Monthly_levelchapterRowData> GetMonthlyChaperByIndex(int32_t index) const;

    // Days of the month after today, and seconds to the start of the next month.
    virtual int32_t LastDay();
    virtual int32_t CountDownMonthlyTime();
    // When, in seconds after the period start, the panel's task countdown ends: the next task
    // chapter's unlock when it comes before the month ends, else the month's end.
    int32_t GetNextMissionTime();
    // Seconds until the next task chapter unlocks, or the month ends if that comes first.
    int32_t CountDownMonthlyMissionTime();

    bool IsShopCanExchange() const;
    // Some mission reached and not claimed.
    bool IsMissionComplete() const;
    bool IsMonthlyMissionFinish() const;
    bool IsTaskDoing(int32_t taskKey) const;
    bool IsTaskFinish(int32_t taskKey) const;

    // The energy refill period in seconds, shortened by the pass's energy perk.
    int32_t GetEnergyCountDownTime();
    // Seconds to the next energy point, refilling what the time since the last point allows; -1
    // while the energy is full and the countdown stands still.
    int32_t CountDownEnergy();
    // Adds a point for every whole period in afterSeconds, up to the cap.
    void IncreasEnergy(double afterSeconds);

    int32_t maxEnergy() const override;
    const std::shared_ptr<Monthly_levelchapterRowData>& curLevelRowData() const { return _curLevelRowData; }
    const std::shared_ptr<Monthly_taskchapterRowData>& curTaskRowData() const { return _curTaskRowData; }

    int32_t monthly_time = 0;
    // Set while a level starts with the event open; the level loading opens the event panel then.
    bool isLoadAssets = false;

  private:
    void StartPeriod(int32_t days);
    // The Monthly panel while it is open; null otherwise.
    static std::shared_ptr<MMonthlyPanel> OpenPanel();
    // False, with one content error, while the Item table lacks the energy row: no cap, no run.
    bool HasEnergyRow();
    std::shared_ptr<Monthly_taskchapterRowData> NextTaskChapter() const;

    std::weak_ptr<MArchiveModule> _archive;
    std::weak_ptr<MLevelModule> _levelModule;
    std::shared_ptr<Monthly_levelchapterRowData> _curLevelRowData;
    std::shared_ptr<Monthly_taskchapterRowData> _curTaskRowData;
    int32_t _energy_count_down_time = 900;
    bool _energyRowErrorLogged = false;
};

}  // namespace Lurix

// The ZuvuNote pass: a season of a fixed number of days from a start date. The module decides
// whether the pass is open (stamping the player's first meeting with an open window and clearing
// the counters then), keeps the cumulative and the daily counters the rest of the game reports
// into, unlocks the chapters of long-running challenges as time passes, draws the daily set,
// tests the challenges, and answers the reward track and the perks.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "game/base/EItem.h"
#include "game/base/MFeatureModules.h"
#include "game/base/records/FarmnoteRecords.h"

namespace Lurix {

class MArchiveModule;
class MActivityOpenModule;
class MLevelModule;
class Farmnote_activechallengeRowData;
class Farmnote_missionRowData;
class Farmnote_rewardsRowData;

class MZuvuNoteModule : public MNotePass {
    ENGINE_TYPE(MZuvuNoteModule, MNotePass)

    static constexpr int32_t kSecondsPerDay = 86400;

    // Hears the archive's spendings for the coin and energy counters, until DoDestroy.
    void Initialize() override;
    void DoDestroy() override;

    // --- the window ---
    // Open while the schedule has the pass unlocked and switched on and now lies inside its
    // dated window. The first question inside a window stamps the first open and resets both
    // counter lists; the first question after it clears the stamp.
    bool zuvuNoteIsOpen() override;
    // The window's length in seconds; 0 without a dated schedule.
    int32_t GetTotalTime();
    // Seconds from now to the window's end; negative after it, 0 without a schedule.
    virtual int32_t RemainingTime();
    // RemainingTime while a day or less is left, else 0.
    virtual int32_t LastDayTime();
    // Whole days of the window left after those elapsed since the first open; 0 when closed.
    int32_t LastDay();

    // --- the counters ---
    // Adds n at the index of the cumulative counters when a long-running challenge of the type the
    // index feeds is in progress (once, however many are). Callers add to the daily list
    // themselves and ask zuvuNoteIsOpen first where their report depends on the window.
    void AddZuvuNoteActiveData(EZuvuNoteTaskDataType type, int32_t n) override;
    static EZuvuNoteTaskType GetZuvuNoteTaskTypeByTaskDataType(EZuvuNoteTaskDataType type);
    // True when the pass is open and one of its saved challenges, in any state, is of that type.
    virtual bool IsTaskHasTaskType(EZuvuNoteTaskType type);
    void ResetActiveZuvuNoteData();
    void ResetDailyZuvuNoteData();

    // --- challenges ---
    // Launch step and refresh: the reward records, the due chapters and the daily draw; false
    // while the pass is closed.
    virtual bool InitZuvuNote();
    // Launch step: the unlocked chapters' challenges whose target was never set get it now; a
    // target already set is kept, so progress made before the launch counts.
    virtual void FixActiveTaskData();
    void SetZuvuNoteActive(int32_t row_index);
    void SetZuvuNoteActiveParamNew(MZuvuNoteActiveMissionDynamicData& data);
    // A new daily set on a new local calendar date; true when it drew one.
    bool InitDailyTask();
    // Seconds to the next daily draw (local midnight).
    int32_t GetDailyTaskRefreshTime();
    // Seconds until the next chapter unlocks: -1 after the last chapter, 0 while the pass is
    // closed or no later chapter waits; before the first chapter, the seconds to it.
    int32_t CountDownActiveRefreshTime();
    virtual void CheckTaskComplete();
    virtual void CheckDailyTaskComplete();
    virtual bool IsMissionComplete();
    // The counter a challenge reads and the value it must reach (for its bar); types tested at
    // the end of a level report 0 of 1.
    struct Progress {
        int32_t current = 0;
        int32_t target = 1;
    };
    Progress ActiveProgress(MZuvuNoteActiveMissionDynamicData& data);
    Progress DailyProgress(MZuvuNoteDailyMissionDynamicData& data);

    // The type tests of the challenge checks.
    bool IsPokerComboMatch(const std::vector<int32_t>& param);
    bool IsCollectPokerMatch(const std::vector<int32_t>& param,
                             const MZuvuNoteActiveMissionDynamicData& data);
    bool IsUserItemNumMatch(const std::vector<int32_t>& param, const MZuvuNoteActiveMissionDynamicData& data);
    bool IsBuyItemNumMatch(const std::vector<int32_t>& param);
    bool IsCollectDailyPokerMatch(const std::vector<int32_t>& param);
    bool IsDailyUserItemNumMatch(const std::vector<int32_t>& param);
    bool IsDailyBuyItemNumMatch(const std::vector<int32_t>& param);

    // The current chapter: the last one unlocked, rebuilt at launch; null before.
    const std::shared_ptr<Farmnote_activechallengeRowData>& curActiveTaskRowData() const {
        return _curActiveTaskRowData;
    }

    // --- reward track and perks ---
    // Some reached step has a reward the player may claim now.
    virtual bool IsRewardAvailable();
    // Reached: the owned water drops are at least the step's progress.
    bool IsStepReached(const Farmnote_rewardsRowData& row);
    bool CanClaimFree(const Farmnote_rewardsRowData& row);
    bool CanClaimPaid(const Farmnote_rewardsRowData& row);
    // Grants the step's free or paid reward, reports it and saves the claim; false (and nothing
    // granted) when the claim is not allowed.
    bool ClaimFree(int32_t rewardKey);
    bool ClaimPaid(int32_t rewardKey);
    // The perk share of a perk item (perknum / 100); 0 when no perk names it.
    float GetPerkNum(int32_t needprop) override;
    // The perk share that applies now: of the first of the items the player owns, while the pass
    // is open; 0 otherwise. value - int(share x value) is the value with the perk.
    float ActivePerkShare(std::initializer_list<int32_t> itemsInPreference);
    // Reports every reached step to the statistics module.
    void SendProgressEvent();

    // Reward steps the track showed as reached at its last drawing.
    int32_t reload_complete_progress_num = 0;

  protected:
    std::shared_ptr<MArchiveModule> archive();
    std::shared_ptr<MActivityOpenModule> schedule();
    // The open record's row of the pass when its schedule is dated (type 4) and well formed.
    struct Window {
        int64_t startTicks = 0;
        int32_t totalTime = 0;
        int32_t reset = 0;
    };
    bool ScheduleWindow(Window& out);
    int32_t Counter(const std::vector<int32_t>& list, int32_t index) const;
    int32_t SecondsSinceFirstOpen();
    // The counter index a challenge measures; -1 for the types tested at the end of a level and
    // for an unlisted kind or item.
    static int32_t CounterIndexOf(const Farmnote_missionRowData& row);
    // The count the challenge asks for (p0, or p1 for the typed counters).
    static int32_t CountOf(const Farmnote_missionRowData& row);
    bool TestDaily(MZuvuNoteDailyMissionDynamicData& data);
    // The completion test of a challenge on a counter list: goal is the target or the day's count.
    bool TestRecord(const Farmnote_missionRowData& row, std::vector<int32_t>& counters, int32_t goal);
    bool TestActive(MZuvuNoteActiveMissionDynamicData& data);
    bool RemainingCardMatch(const std::vector<int32_t>& param);
    bool Claim(int32_t rewardKey, bool paid);
    void UnlockChapters();
    void EnsureRewardRecords();
    // Coins count when a held count changed by the spending, energy whenever it is spent; each
    // only while a challenge of its type is saved, to both counter lists.
    void OnItemSpent(EItem item, int32_t spent, bool changed);
    void CountSpent(EZuvuNoteTaskType type, EZuvuNoteTaskDataType index, int32_t spent);

    std::weak_ptr<MArchiveModule> _archive;
    std::weak_ptr<MActivityOpenModule> _mActivityOpenModule;
    std::weak_ptr<MLevelModule> _levelModule;
    std::shared_ptr<Farmnote_activechallengeRowData> _curActiveTaskRowData;
    engine::Subscription _itemSpentSubscription;
};

}  // namespace Lurix

// Crops on their shared growth cycle: the unlocked crops, the coins of a harvest per farm scene
// and area with the areas' bonus, the one growth timer with its phase and ripe flag, and the
// gathering that starts it again. The harvest panel pays the coins.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Event.h"
#include "engine/time/Time.h"
#include "framework/core/VModule.h"
#include "game/base/records/HomeRecords.h"

namespace Lurix {

class MArchiveModule;
class MBuildingModule;

enum class ECropPhase : int32_t { Min = 0, One = 1, Max = 2 };

class MCropModule : public VModule {
    ENGINE_TYPE(MCropModule, VModule)

    // True when the harvest ripens, false when it is gathered.
    engine::Event<bool> onGatherAble;
    // Raised when a new crop is unlocked, after its record and income are in.
    engine::Event<std::shared_ptr<MCropDynamicData>> onCropUnchain;
    engine::Event<ECropPhase> onCropPhaseUpdate;

    void Initialize() override;
    void DoUpdate() override;
    // Launch step, after the task and building modules': the incomes from the saved crops and
    // the timer from the last gather.
    virtual void InitAfterSheetLoadComplete();

    void UnchainCrop(int32_t cropKey);
    bool IsCropUnchained(int32_t cropKey) const;
    // Starts the growth again when the harvest is ripe.
    void Gather();
    // Makes the harvest ripe at the next poll.
    void Mature();

    // The growth time in seconds, shortened by the pass's perk.
    int32_t GetCropGrowUpSecond() const;
    // Coins of one harvest: the base and every farm scene's crops.
    int32_t GetCropTotalGold() const;
    int32_t GetSceneGatherGold(int32_t sceneKey) const;
    int32_t GetAreaGatherGold(int32_t sceneKey, int32_t areaKey) const;
    // One crop's coins with its area's bonus, for display.
    int32_t GetCropGatherGold(int32_t cropKey) const;

    bool gatherAble() const { return _gatherAble; }
    engine::DateTime preGatherDT() const { return _preGatherDT; }
    // Real seconds until the crops may be gathered (negative once they may), by the clock now.
    int32_t SecondsToGather() const;
    ECropPhase currenCropPhase() const { return _currenCropPhase; }

    // The phase of a growth that has lasted that many ticks.
    static ECropPhase PhaseOf(int64_t elapsedTicks);
    // income * (1 + bonus) in single precision, halves to the even neighbour.
    static int32_t WithBonus(int32_t income, float addition);

    static constexpr int32_t kPhaseMinutes = 20;
    static constexpr int32_t kPollFrames = 20;
    static constexpr int32_t kClockCheckFrames = 60;
    // Two ripeness announcements are at least this far apart (scaled seconds since start).
    static constexpr float kMatureSpacingSeconds = 5;

  private:
    MAllCropDynamicData* Store() const;
    // The clock as the crops count it: never earlier than the latest reading they have seen.
    engine::DateTime GrowthNow() const;
    // Real time the crops have grown, by the growth clock.
    int64_t GrownTicks() const;
    engine::DateTime Now() const;
    float AreaAddation(int32_t sceneKey, int32_t areaKey) const;
    // Adds a crop's income to its scene and area; false when its Crops or Area row is missing.
    bool AddIncome(const std::shared_ptr<MCropDynamicData>& record);
    void SetPreGather(engine::DateTime when);

    std::map<int32_t, std::map<int32_t, int32_t>> _scene2Area2GatherGoldDict;
    engine::DateTime _preGatherDT;
    bool _gatherAble = false;
    ECropPhase _currenCropPhase = ECropPhase::Min;
    float _preMatureTime = 0;
    std::weak_ptr<MArchiveModule> _archive;
    std::weak_ptr<MBuildingModule> _buildingModule;
};

}  // namespace Lurix

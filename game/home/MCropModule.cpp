// Crops on their shared growth cycle.
#include "game/home/MCropModule.h"

#include <algorithm>
#include <cmath>

#include "engine/time/LocalZone.h"
#include "framework/core/V.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/tables/SceneSheetData.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/home/MBuildingModule.h"
#include "game/home/tables/AreaSheetData.h"
#include "game/home/tables/CropsSheetData.h"

namespace Lurix {

// Runs one growth timer shared by the crops and works out the coins of a harvest. The saved store
// holds the crop records, the start of the growth and the latest clock reading; the module keeps
// its own copy of the start, the income table and the ripe flag, which InitAfterSheetLoadComplete
// rebuilds from the store. DoUpdate polls the timer and raises the phase and ripeness events,
// while Gather and Mature just move the start. Initialize has to come first, since the store is
// reached through the archive it fetches.
ENGINE_TYPE_DEFINE(MCropModule, "Lurix.MCropModule")

namespace {
// Scenes of this type are farms whose crops pay.
constexpr int32_t kFarmSceneType = 1;
}  // namespace

void MCropModule::Initialize() {
    VModule::Initialize();
    _archive = V::ArchiveModule<MArchiveModule>();
    _buildingModule = V::Module<MBuildingModule>();
}

// Points into the archive's own record, so writes through it change the saved data. Null without
// an archive, hence the callers' tests.
MAllCropDynamicData* MCropModule::Store() const {
    const auto archive = _archive.lock();
    return archive ? &archive->cropData : nullptr;
}

engine::DateTime MCropModule::Now() const {
    const auto archive = _archive.lock();
    return archive ? archive->currentLocalDT() : engine::Clock::LocalNow();
}

// Though const, it moves the stored reading forward. With 12:00 stored and the clock set back to
// 11:00 it returns 12:00 until the clock is past 12:00 again.
engine::DateTime MCropModule::GrowthNow() const {
    const engine::DateTime now = Now();
    MAllCropDynamicData* store = Store();
    if (!store) return now;
    // Later in real time: the hour a daylight-saving change sets the wall clock back is not a
    // clock set back.
    if (engine::LocalZone::TicksBetween(engine::DateTime(store->lastSeenTicks), now) > 0)
        store->lastSeenTicks = now.ticks();
    return engine::DateTime(store->lastSeenTicks);
}

int64_t MCropModule::GrownTicks() const {
    return engine::LocalZone::TicksBetween(_preGatherDT, GrowthNow());
}

// Uses the plain clock, so after the clock is set back this count rises while GrownTicks stands
// still. Part seconds are cut off: half a second left gives 0.
int32_t MCropModule::SecondsToGather() const {
    const int64_t left = int64_t{GetCropGrowUpSecond()} * engine::DateTime::TicksPerSecond -
                         engine::LocalZone::TicksBetween(_preGatherDT, Now());
    return static_cast<int32_t>(
        std::clamp<int64_t>(left / engine::DateTime::TicksPerSecond, INT32_MIN, INT32_MAX));
}

void MCropModule::SetPreGather(engine::DateTime when) {
    _preGatherDT = when;
    if (MAllCropDynamicData* store = Store()) store->preGatherTicks = when.ticks();
}

// Depends on elapsed time alone, not on a shortened growth time: 19 minutes give Min, 20 give One,
// 40 or more give Max. Clamping before the cast keeps a negative or huge time in range.
ECropPhase MCropModule::PhaseOf(int64_t elapsedTicks) {
    const float minutes =
        static_cast<float>(static_cast<double>(elapsedTicks) / engine::DateTime::TicksPerMinute);
    const float phase = std::floor(minutes / static_cast<float>(kPhaseMinutes));
    return static_cast<ECropPhase>(static_cast<int32_t>(std::clamp(phase, 0.0f, 2.0f)));
}

// An income of 10 with a bonus of 0.25 is 12.5 and pays 12; 14 with the same bonus is 17.5 and
// pays 18.
int32_t MCropModule::WithBonus(int32_t income, float addition) {
    const float value = (addition + 1.0f) * static_cast<float>(income);
    // nearbyint under the default rounding mode sends halves to the even neighbour.
    return static_cast<int32_t>(std::nearbyint(value));
}

bool MCropModule::IsCropUnchained(int32_t cropKey) const {
    MAllCropDynamicData* store = Store();
    return store && store->HasData(cropKey);
}

bool MCropModule::AddIncome(const std::shared_ptr<MCropDynamicData>& record) {
    const auto& crop = record->row();
    const auto area = crop ? V::SheetData<AreaSheetData>()->GetRowData(crop->area) : nullptr;
    if (!area) return false;
    // Adds to what is there, so a crop passed in twice would be paid twice; the callers guard
    // against that.
    _scene2Area2GatherGoldDict[area->sceneID][crop->area] += crop->income;
    return true;
}

void MCropModule::InitAfterSheetLoadComplete() {
    MAllCropDynamicData* store = Store();
    if (!store || !store->opened) return;
    // Cleared first because AddIncome accumulates; a second run would otherwise double the
    // incomes.
    _scene2Area2GatherGoldDict.clear();
    for (const auto& record : store->dynamicDataList) {
        // A crop the tables no longer place pays nothing; the table logged the missing row.
        if (record && store->GetData(record->key()) == record) AddIncome(record);
    }
    // Zero means no start was saved; the start, flag and phase then stay as they are.
    if (store->preGatherTicks == 0) return;
    _preGatherDT = engine::DateTime(store->preGatherTicks);
    const int64_t elapsed = GrownTicks();
    // Flag and phase are restored without raising their events, and DoUpdate does not announce a
    // harvest that is already ripe, so a listener has to read the starting state itself.
    _gatherAble = elapsed >= static_cast<int64_t>(GetCropGrowUpSecond()) * engine::DateTime::TicksPerSecond;
    _currenCropPhase = PhaseOf(elapsed);
}

void MCropModule::DoUpdate() {
    VModule::DoUpdate();
    MAllCropDynamicData* store = Store();
    if (!store || !store->opened) return;
    const int32_t frame = engine::Time::frameCount();
    // Polled, not scheduled: most frames read no clock at all.
    if (frame % kClockCheckFrames != 0 && frame % kPollFrames != 0) return;
    // A clock set back holds the growth where it was until the clock passes its latest reading again.
    GrowthNow();
    // Once ripe, the phase and ripeness checks rest until Gather clears the flag.
    if (_gatherAble || frame % kPollFrames != 0) return;

    const int64_t elapsed = GrownTicks();
    const ECropPhase phase = PhaseOf(elapsed);
    // Gather leaves the phase alone, so the fall back to Min is also noticed and raised here.
    if (phase != _currenCropPhase) {
        _currenCropPhase = phase;
        onCropPhaseUpdate(phase);
    }
    const float time = engine::Time::time();
    // A growth that ends too soon after the last announcement, or in the first seconds of the run,
    // stays unripe and is tested again at later polls.
    if (elapsed >= static_cast<int64_t>(GetCropGrowUpSecond()) * engine::DateTime::TicksPerSecond &&
        time - _preMatureTime > kMatureSpacingSeconds) {
        _preMatureTime = time;
        _gatherAble = true;
        onGatherAble(true);
    }
}

void MCropModule::UnchainCrop(int32_t cropKey) {
    MAllCropDynamicData* store = Store();
    if (!store || store->HasData(cropKey)) return;
    // A crop the table lacks would never grow nor pay; the table logs the missing row.
    if (!V::SheetData<CropsSheetData>()->GetRowData(cropKey)) return;
    // Until this is set, DoUpdate and InitAfterSheetLoadComplete return early.
    store->opened = true;
    const auto record = std::make_shared<MCropDynamicData>(cropKey);
    store->AddData(record);
    AddIncome(record);
    onCropUnchain(record);
    Mature();
}

// Puts the start back by the full base time, which covers a shortened growth too. The flag and its
// event are left to DoUpdate.
void MCropModule::Mature() {
    MAllCropDynamicData* store = Store();
    if (!store || store->dynamicDataList.empty() || _gatherAble) return;
    SetPreGather(engine::LocalZone::AddTicks(
        GrowthNow(), -static_cast<int64_t>(MDefine::CROP_GROW_UP_SECOND) * engine::DateTime::TicksPerSecond));
}

void MCropModule::Gather() {
    if (!_gatherAble) return;
    // Taken from the growth clock: after the clock was set back an hour, a start by the plain
    // clock would count that hour as already grown.
    SetPreGather(GrowthNow());
    _gatherAble = false;
    onGatherAble(false);
}

int32_t MCropModule::GetCropGrowUpSecond() const {
    constexpr int32_t base = MDefine::CROP_GROW_UP_SECOND;
    const auto pass = V::Module<MZuvuNoteModule>();
    const auto archive = _archive.lock();
    if (!pass || !archive || !pass->zuvuNoteIsOpen()) return base;
    int32_t item = 0;
    // Tested first, so it wins when both items are owned.
    if (archive->GetItemNum(EItem::DOREDOZ_MASTER2) > 0) {
        item = static_cast<int32_t>(EItem::DOREDOZ_MASTER2);
    } else if (archive->GetItemNum(EItem::DOREDOZ_MASTER1) > 0) {
        item = static_cast<int32_t>(EItem::DOREDOZ_MASTER1);
    } else {
        return base;
    }
    // The perk is a fraction of the base: 0.25 of 3600 seconds cuts 900 and leaves 2700. A part
    // second in the cut is dropped.
    const float cut = pass->GetPerkNum(item) * static_cast<float>(base);
    return base - static_cast<int32_t>(std::trunc(cut));
}

float MCropModule::AreaAddation(int32_t sceneKey, int32_t areaKey) const {
    const auto buildings = _buildingModule.lock();
    return buildings ? buildings->GetAreaAddation(sceneKey, areaKey) : 0;
}

// The bonus is applied on reading, to the area's sum, so the table holds plain incomes. Two crops
// of 1 with a bonus of 0.5 give 3 here, while GetCropGatherGold gives 2 for each.
int32_t MCropModule::GetAreaGatherGold(int32_t sceneKey, int32_t areaKey) const {
    const auto scene = _scene2Area2GatherGoldDict.find(sceneKey);
    if (scene == _scene2Area2GatherGoldDict.end()) return 0;
    const auto area = scene->second.find(areaKey);
    if (area == scene->second.end()) return 0;
    return WithBonus(area->second, AreaAddation(sceneKey, areaKey));
}

int32_t MCropModule::GetSceneGatherGold(int32_t sceneKey) const {
    const auto scene = _scene2Area2GatherGoldDict.find(sceneKey);
    if (scene == _scene2Area2GatherGoldDict.end()) return 0;
    int32_t sum = 0;
    for (const auto& [area, income] : scene->second) sum += GetAreaGatherGold(sceneKey, area);
    return sum;
}

int32_t MCropModule::GetCropTotalGold() const {
    int32_t total = MDefine::GATHER_BASE_GOLD;
    for (const auto& row : V::SheetData<SceneSheetData>()->rows()) {
        if (row && row->type == kFarmSceneType) total += GetSceneGatherGold(row->key);
    }
    return total;
}

int32_t MCropModule::GetCropGatherGold(int32_t cropKey) const {
    const auto crop = V::SheetData<CropsSheetData>()->GetRowData(cropKey);
    const auto area = crop ? V::SheetData<AreaSheetData>()->GetRowData(crop->area) : nullptr;
    if (!area) return 0;
    return WithBonus(crop->income, AreaAddation(area->sceneID, area->key));
}

}  // namespace Lurix

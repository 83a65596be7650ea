// The saved building record: request, construction timer, speed-up and level.
#include <cmath>

#include "engine/time/LocalZone.h"
#include "framework/core/V.h"
#include "framework/resources/VAudioModule.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/SoundKey.h"
#include "game/base/records/HomeRecords.h"
#include "game/home/MBuildingModule.h"
#include "game/home/tables/BuildingSheetData.h"

namespace Lurix {

namespace {

// A duration in seconds as clock ticks, rounded to the millisecond.
int64_t SecondsToTicks(double seconds) {
    // Rounding to whole milliseconds before the multiplication keeps a float's tail, such as that
    // of 0.1f widened to double, out of the stamps.
    return std::llround(seconds * 1000.0) * engine::DateTime::TicksPerMillisecond;
}

// Real time from one local stamp to another: a construction spanning a daylight-saving change
// takes as long as it says.
int64_t RealTicks(int64_t fromLocal, int64_t toLocal) {
    return engine::LocalZone::TicksBetween(engine::DateTime(fromLocal), engine::DateTime(toLocal));
}

int64_t LocalAfter(int64_t local, int64_t ticks) {
    return engine::LocalZone::AddTicks(engine::DateTime(local), ticks).ticks();
}

}  // namespace

const std::shared_ptr<BuildingRowData>& MBuildingDynamicData::row() {
    if (!_row) _row = V::SheetData<BuildingSheetData>()->GetRowData(key());
    return _row;
}

int32_t MBuildingDynamicData::MaxLevel() {
    const auto& r = row();
    return r ? r->maxLevel : 0;
}

int32_t MBuildingDynamicData::level() {
    const int32_t maxLevel = MaxLevel();
    // The clamp is written back to the record: with maxLevel 4 a stored 7 becomes 3, the last
    // level. Without a row maxLevel is 0 and the stored level stays as it is.
    if (_level >= maxLevel && maxLevel > 0) _level = maxLevel - 1;
    return _level;
}

int64_t MBuildingDynamicData::NowTicks() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    return archive ? archive->currentLocalDT().ticks() : engine::Clock::LocalNow().ticks();
}

int64_t MBuildingDynamicData::passTime() const {
    return _buildDTTicks != 0 ? RealTicks(_buildDTTicks, NowTicks()) : 0;
}

bool MBuildingDynamicData::IsFinishable() const {
    return _buildDTTicks > 0 && (_speedUp || FinishTimeReached());
}

bool MBuildingDynamicData::FinishTimeReached() const {
    // Also true without a construction, when the stamp is 0, so IsFinishable and SpeedUp test
    // _buildDTTicks as well.
    return RealTicks(_waitClickFinishDTTick, NowTicks()) >= 0;
}

void MBuildingDynamicData::RequestBuild(int32_t triggerTaskKey, float costSeconds, int32_t costStars) {
    // A request during a running construction is dropped, so the cost and task it started with
    // stay.
    if (_buildDTTicks > 0) return;
    // Negative and NaN durations both become 0.
    _costSeconds = costSeconds > 0 ? costSeconds : 0;
    _triggerTaskKey = triggerTaskKey;
    _costStars = costStars;
    if (_module) _module->RelayRequest(weak_from_this().lock());
}

void MBuildingDynamicData::Build() {
    StartConstruction(true);
}

void MBuildingDynamicData::RestartBuild() {
    StartConstruction(false);
}

void MBuildingDynamicData::StartConstruction(bool takeStars) {
    // The last level is maxLevel - 1: with maxLevel 4, levels 0 to 2 can start a construction and
    // 3 cannot. A missing row gives 0 and is refused too.
    if (_buildDTTicks > 0 || _level + 1 >= MaxLevel()) return;
    _speedUp = false;
    _buildDTTicks = NowTicks();
    // Without a duration both stamps are equal, which SpeedUp and SubductionBuildTime read as
    // having no timer to shorten.
    _waitClickFinishDTTick =
        _costSeconds != 0 ? LocalAfter(_buildDTTicks, SecondsToTicks(_costSeconds)) : _buildDTTicks;
    if (_module) _module->RelayStart(weak_from_this().lock());
    if (!takeStars) return;
    // Taken after the start is announced, so the task is already doing when the stars change.
    if (_costStars != 0) {
        if (const auto archive = V::ArchiveModule<MArchiveModule>())
            archive->ModifyItemNum(EItem::STAR, -_costStars, false);
    }
    if (const auto statistics = V::Module<MStatisticsModule>())
        statistics->SendResourceEvent("star_use", "", static_cast<int32_t>(EItem::STAR), -_costStars, "");
}

bool MBuildingDynamicData::SpeedUp() {
    if (_speedUp || _buildDTTicks <= 0 || _waitClickFinishDTTick == _buildDTTicks || FinishTimeReached())
        return false;
    // The finish stamp is left alone; this flag is what lets IsFinishable and Finish accept the
    // record before its time.
    _speedUp = true;
    if (_module) _module->RelaySpeedUp(weak_from_this().lock());
    return true;
}

void MBuildingDynamicData::SubductionBuildTime(int32_t seconds) {
    if (seconds <= 0 || _speedUp || _buildDTTicks <= 0 || _waitClickFinishDTTick == _buildDTTicks) return;
    const int64_t cut = static_cast<int64_t>(seconds) * engine::DateTime::TicksPerSecond;
    // A cut must leave some time over: with 100 s left, 60 takes it to 40, but with 60 or less
    // left the whole call does nothing.
    if (RealTicks(NowTicks(), _waitClickFinishDTTick) <= cut) return;
    _waitClickFinishDTTick = LocalAfter(_waitClickFinishDTTick, -cut);
}

void MBuildingDynamicData::Finish() {
    if (_waitClickFinishDTTick == 0 || (RealTicks(NowTicks(), _waitClickFinishDTTick) > 0 && !_speedUp))
        return;
    // Tested before ClearConstruction sets the cost to 0, or the sound would play for timed
    // constructions too.
    if (_costSeconds == 0) {
        if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kBuildFinish);
    }
    ++_level;
    // Cleared before the relay, because RequestBuild refuses while a start stamp is set and a
    // finish handler may request the next level.
    ClearConstruction();
    const auto self = weak_from_this().lock();
    if (_module) _module->RelayFinish(self);
    // The finish handlers may have moved the record on (or the module let it go); the stored
    // level decides.
    if (_level + 1 == MaxLevel() && _module) _module->RelayComplete(self);
}

void MBuildingDynamicData::ResetToLevel(int32_t level) {
    _level = level;
    ClearConstruction();
}

// Leaves _speedUp as it is: StartConstruction resets it, and until then IsFinishable is false
// because the start stamp is 0.
void MBuildingDynamicData::ClearConstruction() {
    _waitClickFinishDTTick = 0;
    _buildDTTicks = 0;
    _triggerTaskKey = 0;
    _costSeconds = 0;
    _costStars = 0;
}

}  // namespace Lurix

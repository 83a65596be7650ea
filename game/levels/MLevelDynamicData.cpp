// The player's record of one level and the difficulty rule of wins, losses and breaks.
#include <algorithm>

#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/records/LevelRecords.h"
#include "game/base/tables/LevelSheetData.h"

namespace Lurix {

namespace {

// Keeps one level's counts of entries, wins and losses and turns them into difficulty. A level
// whose row has an override of 0 moves the points shared through the archive; any other level
// lowers its own override, held between these two bounds. Both paths start from row(), which looks
// the table row up once and caches it.
constexpr int32_t kMinDifficulty = 0;
constexpr int32_t kMaxDifficulty = 200;

int32_t ClampDifficulty(int32_t value) {
    return std::clamp(value, kMinDifficulty, kMaxDifficulty);
}

}  // namespace

MLevelDynamicData::MLevelDynamicData(int32_t key) : _key(key) {
    const auto found = row();
    _crtOverrideDP = found && found->overrideDP != 0 ? found->overrideDP : 0;
}

// The clamped value is written back, so later reads and subtractions start within 0 to 200.
int32_t MLevelDynamicData::crtOverrideDP() {
    _crtOverrideDP = ClampDifficulty(_crtOverrideDP);
    return _crtOverrideDP;
}

std::shared_ptr<LevelRowData> MLevelDynamicData::row() {
    // The active ladder's table: a record is only read while its ladder is the active one.
    if (!_row) _row = V::SheetData<LevelSheetData>()->GetRowData(_key);
    // A failed lookup leaves the cache empty, so the next call tries again.
    return _row;
}

void MLevelDynamicData::Entry() {
    ++_retryCount;
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive) return;
    const int64_t ticks =
        archive->currentLocalDT().ticks() - archive->firstEnterGamingSceneDateTime().ticks();
    // Whole days only, since the division drops the remainder: 36 hours after the first entry
    // gives 1.
    _intervalDays = static_cast<int32_t>(ticks / engine::DateTime::TicksPerDay);
}

void MLevelDynamicData::Win() {
    ++_winCount;
    const auto found = row();
    if (found && found->overrideDP == 0) {
        if (const auto archive = V::ArchiveModule<MArchiveModule>())
            archive->lastDifficltyPoints += MDefine::LEVEL_WIN_DIFF_POINT;
    }
    if (_module) _module->OnLevelSuccess(this);
}

void MLevelDynamicData::Lost() {
    if (!row()) return;
    // Counted before the difficulty step, which compares this number with the row's threshold.
    ++_lostCount;
    LowerDifficulty();
}

void MLevelDynamicData::Break() {
    LowerDifficulty();
}

bool MLevelDynamicData::LowerDifficulty() {
    const auto found = row();
    if (!found) return false;
    if (found->overrideDP == 0) {
        if (const auto archive = V::ArchiveModule<MArchiveModule>())
            archive->lastDifficltyPoints += MDefine::LEVEL_LOST_DIFF_POINT;
        return true;
    }
    // With a threshold of 3 and a step of 10, an override of 50 stays through two losses and drops
    // to 40 on the third. Each further loss or break lowers it again, down to 0, until the first
    // win ends this.
    if (_winCount == 0 && _lostCount >= found->lostCount)
        _crtOverrideDP = ClampDifficulty(crtOverrideDP() - found->lostDP);
    return true;
}

}  // namespace Lurix

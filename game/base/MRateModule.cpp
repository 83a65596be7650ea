// The rating flow's moments.
#include "game/base/MRateModule.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/base/records/HomeRecords.h"
#include "game/base/tables/RateSheetData.h"

namespace Lurix {

// Decides when the player may be asked for a rating: at a given building, after a given level,
// after a winning streak or after a payment. InitData reads the thresholds from the Rate table,
// WinPlus, ClearWinNum and SetIsPayNow record what happens in play, and the CheckPop methods
// compare the two. A check that succeeds sets its own flag, so each occasion comes up at most once
// until Initialize runs again. InitData has to follow Initialize, which zeroes the thresholds.
ENGINE_TYPE_DEFINE(MRateModule, "Lurix.MRateModule")

void MRateModule::Initialize() {
    VModule::Initialize();
    _archive = V::ArchiveModule<MArchiveModule>();
    _winNotStopNum = 0;
    _popWithLevel = _popWithBuilding = _popWithWinNotStop = _popWithPay = _isPayNow = false;
    _dataUnLockBuildingId = _dataCompleteLevel = _dataWinNotStopLevel = _dataWinNotStopNum = _dataPayLevel =
        0;
}

int32_t MRateModule::nextLevel() const {
    const auto archive = _archive.lock();
    return archive ? archive->nextLevel() : 0;
}

bool MRateModule::MayAsk() const {
    const auto archive = _archive.lock();
    return archive && !archive->HaveRate();
}

void MRateModule::InitData() {
    const auto table = V::SheetData<RateSheetData>();
    // Gives the first number of the first parameter group, or 0 when there is none; the building
    // and level checks take 0 as unset.
    const auto first = [](const RateRowData& row) -> int32_t {
        if (row.parameter.empty() || row.parameter[0].list.empty()) {
            V::LogWarning("Rate 表的参数为空 key:" + std::to_string(row.key));
            return 0;
        }
        return row.parameter[0].list[0];
    };
    for (const auto& row : table->rows()) {
        if (!row) continue;
        switch (row->appear) {
            case kAppearBuilding:
                _dataUnLockBuildingId = first(*row);
                break;
            case kAppearLevel:
                _dataCompleteLevel = first(*row);
                break;
            case kAppearWinStreak: {
                std::vector<std::pair<int32_t, int32_t>> pairs;
                for (const auto& pair : row->parameter) {
                    if (pair.list.size() >= 2) pairs.emplace_back(pair.list[0], pair.list[1]);
                }
                if (pairs.empty()) {
                    V::LogWarning("Rate 表的连胜参数为空 key:" + std::to_string(row->key));
                    break;
                }
                // Ascending by level, so the reverse walk below meets the highest level first.
                // Among equal levels the stable sort makes the later table entry win.
                std::stable_sort(pairs.begin(), pairs.end(),
                                 [](const auto& a, const auto& b) { return a.first < b.first; });
                const int32_t level = nextLevel();
                bool taken = false;
                for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
                    // With pairs (1, 3) and (10, 5), a next level of 8 or 10 picks the streak of 3
                    // and 11 picks the streak of 5. The choice stays as it is until InitData runs
                    // again.
                    if (it->first < level) {
                        _dataWinNotStopLevel = it->first;
                        _dataWinNotStopNum = it->second;
                        taken = true;
                        break;
                    }
                }
                // When no pair lies below the next level, the lowest one is kept ready; WinPlus
                // counts nothing until the player has passed its level.
                if (!taken && _dataWinNotStopLevel == 0) {
                    _dataWinNotStopLevel = pairs.front().first;
                    _dataWinNotStopNum = pairs.front().second;
                }
                break;
            }
            case kAppearPay:
                _dataPayLevel = first(*row);
                break;
            default:
                break;
        }
    }
}

bool MRateModule::CheckPopWithBuilding(const std::any& b_data) {
    if (!MayAsk() || _popWithBuilding) return false;
    // The pointer form of any_cast yields null for a value of another type, where the reference
    // form would throw.
    const auto* building = std::any_cast<std::shared_ptr<MBuildingDynamicData>>(&b_data);
    if (building == nullptr || !*building || _dataUnLockBuildingId == 0 ||
        (*building)->key() != _dataUnLockBuildingId) {
        return false;
    }
    _popWithBuilding = true;
    return true;
}

bool MRateModule::CheckPopWithLevel() {
    if (!MayAsk() || _popWithLevel) return false;
    // Equality, not a minimum: for level 12 this holds only while the next level is 13, so a check
    // made later no longer succeeds.
    if (_dataCompleteLevel == 0 || nextLevel() != _dataCompleteLevel + 1) return false;
    _popWithLevel = true;
    return true;
}

bool MRateModule::CheckPopWithWinNotStop() {
    if (!MayAsk() || _popWithWinNotStop) return false;
    // Without a streak row the threshold stays 0, which means unset, not "ask at once".
    if (_dataWinNotStopNum <= 0 || _winNotStopNum < _dataWinNotStopNum) return false;
    _winNotStopNum = 0;
    _popWithWinNotStop = true;
    return true;
}

bool MRateModule::CheckPopWithPay() {
    if (!MayAsk() || _popWithPay || !_isPayNow) return false;
    _isPayNow = false;
    _popWithPay = true;
    return true;
}

bool MRateModule::CheckPopOnHome() {
    // Evaluation stops at the first success, so one visit asks at most once and a streak or
    // payment behind it stays recorded for a later call.
    return CheckPopWithLevel() || CheckPopWithWinNotStop() || CheckPopWithPay();
}

void MRateModule::WinPlus() {
    // The same strict comparison as in InitData, so wins count only beyond the level the streak
    // was chosen for.
    if (_dataWinNotStopLevel < nextLevel()) ++_winNotStopNum;
}

void MRateModule::ClearWinNum() {
    _winNotStopNum = 0;
}

void MRateModule::SetIsPayNow() {
    if (_dataPayLevel < nextLevel()) _isPayNow = true;
}

}  // namespace Lurix

/*
 * Keeps a play's place on its combo ladder and moves it forward or back. Load brings the rows, the
 * header's Count adds matches, and once Reached holds, the caller pays according to AwardOf and
 * calls Advance, as nothing here moves on by itself. Break hands out the place that Restore later
 * takes back, while StepBack and ReturnTo undo single matches.
 */
#include "game/play/MPlayCombos.h"

#include <algorithm>
#include <utility>

#include "game/base/EItem.h"
#include "game/base/tables/ComboSheetData.h"

namespace Lurix {

MPlayCombos::EAward MPlayCombos::AwardOf(int32_t itemID) {
    switch (static_cast<EItem>(itemID)) {
        case EItem::REPERTORY_POKER:
            return EAward::StockCards;
        case EItem::WILD_POKER:
            return EAward::WildCards;
        case EItem::GOLD:
            return EAward::Coins;
        default:
            return EAward::Unsupported;
    }
}

void MPlayCombos::Load(std::vector<Row> rows) {
    _comboRowDataList = std::move(rows);
    // When the index lies past the new rows, the index and the old row are both kept.
    if (!_comboRowDataList.empty() && _comboAwardIndex < static_cast<int32_t>(_comboRowDataList.size()))
        _currentComboRowData = _comboRowDataList[static_cast<size_t>(_comboAwardIndex)];
}

bool MPlayCombos::Reached() const {
    return _currentComboRowData && _currentComboAwardTimes >= _currentComboRowData->times;
}

void MPlayCombos::Advance() {
    _currentComboAwardTimes = 0;
    // With three rows, index 2 goes to 0. The lower bound of 1 avoids a division by zero on an
    // empty ladder.
    _comboAwardIndex =
        (_comboAwardIndex + 1) % static_cast<int32_t>(std::max<size_t>(_comboRowDataList.size(), 1));
    _currentComboRowData =
        _comboRowDataList.empty() ? nullptr : _comboRowDataList[static_cast<size_t>(_comboAwardIndex)];
}

MPlayCombos::ComboAt MPlayCombos::Break() {
    // Taken before the count is cleared; the step itself stays current.
    const ComboAt at{_comboAwardIndex, _currentComboAwardTimes};
    _currentComboAwardTimes = 0;
    _goldComboTimes = 0;
    return at;
}

// The coin streak is not brought back, only the step and its count.
void MPlayCombos::Restore(ComboAt at) {
    _comboAwardIndex = at[0];
    _currentComboRowData =
        _comboAwardIndex >= 0 && _comboAwardIndex < static_cast<int32_t>(_comboRowDataList.size())
            ? _comboRowDataList[static_cast<size_t>(_comboAwardIndex)]
            : nullptr;
    _currentComboAwardTimes = at[1];
}

void MPlayCombos::StepBack() {
    _currentComboAwardTimes = std::max(0, _currentComboAwardTimes - 1);
}

void MPlayCombos::ReturnTo(const Row& step) {
    // A step of 4 matches returns to a count of 3, so the next match reaches it again.
    _currentComboAwardTimes = step->times - 1;
    // Compares pointers, so only the same row object is found.
    const auto at = std::find(_comboRowDataList.begin(), _comboRowDataList.end(), step);
    _comboAwardIndex =
        at == _comboRowDataList.end() ? 0 : static_cast<int32_t>(at - _comboRowDataList.begin());
    _currentComboRowData = step;
}

}  // namespace Lurix

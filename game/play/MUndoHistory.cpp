// The undo history of a play.
#include "game/play/MUndoHistory.h"

#include "game/base/tables/ComboSheetData.h"
#include "game/play/MUIPoker.h"

namespace Lurix {

// Files what a move changed under the move's card and gives it back by removing it, so no record
// is undone twice. Awards come back one per call, the latest first, while a broken combo and the
// raises come back whole.
std::shared_ptr<ComboRowData> MUndoHistory::TakeAward(const Move& move) {
    const auto it = _awards.find(move);
    if (it == _awards.end() || it->second.empty()) return nullptr;
    auto row = std::move(it->second.back());
    it->second.pop_back();
    // An emptied list goes together with its key, which holds a share of the card.
    if (it->second.empty()) _awards.erase(it);
    return row;
}

std::optional<MUndoHistory::ComboAt> MUndoHistory::TakeComboAt(const Move& move) {
    const auto it = _comboAt.find(move);
    if (it == _comboAt.end()) return std::nullopt;
    const ComboAt at = it->second;
    _comboAt.erase(it);
    return at;
}

MUndoHistory::Raises MUndoHistory::TakeRaises(const Move& move) {
    const auto it = _raises.find(move);
    if (it == _raises.end()) return {};
    auto raises = std::move(it->second);
    _raises.erase(it);
    return raises;
}

void MUndoHistory::RememberAward(const Move& move, std::shared_ptr<ComboRowData> row) {
    _awards[move].push_back(std::move(row));
}

void MUndoHistory::RememberRaise(const Move& move, std::shared_ptr<MUIDeskPoker> card, int32_t times) {
    _raises[move].emplace_back(std::move(card), times);
}

void MUndoHistory::RememberComboAt(const Move& move, ComboAt at) {
    // A second combo for the same move replaces the first, whereas awards and raises add up.
    _comboAt[move] = at;
}

}  // namespace Lurix

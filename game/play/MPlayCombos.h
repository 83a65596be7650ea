// The combo ladder of one play: the steps of the level's Combo table in table order, starting
// over after the last, each asking for a number of desk matches in a row and paying a reward
// when reached; the matches counted toward the current step; and the coin streak of matches in
// a row (the n-th pays n + 2), which a lost level pays out. Counted only while the ladder is open
// (an unlock); a stock draw breaks the count and the streak, and undo takes them back step by
// step. What a step pays is laid out by the play: stock cards, wild cards or coins.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Lurix {

class ComboRowData;

class MPlayCombos {
  public:
    using Row = std::shared_ptr<ComboRowData>;
    // Where a stock draw broke the ladder: the step's index and its count.
    using ComboAt = std::array<int32_t, 2>;

    // What a step pays, told by its reward item.
    enum class EAward { StockCards, WildCards, Coins, Unsupported };
    static EAward AwardOf(int32_t itemID);

    bool open() const { return _open; }
    // Asked once, when the play is created: unlocks change only when a level is won.
    void SetOpen(bool open) { _open = open; }

    // The ladder's rows, refilled as each board's layout loads; the place on it is kept (the
    // current step stays when the new ladder is empty or shorter).
    void Load(std::vector<Row> rows);

    // One desk match: the streak's coins and one more toward the current step. False when the
    // ladder is closed (nothing counted) or has no step (only the streak's coins counted).
    bool Count() {
        if (!_open) return false;
        _totalGameGetGold += _goldComboTimes + 3;
        ++_goldComboTimes;
        ++_currentComboAwardTimes;
        return _currentComboRowData != nullptr;
    }
    // The current step has its matches.
    bool Reached() const;
    // On to the next step (after the last, the first), its count at 0.
    void Advance();

    // A stock draw: the count and the streak end; where the ladder stood, for the draw's undo.
    ComboAt Break();
    // The draw undone: the ladder stands where it stood before it.
    void Restore(ComboAt at);
    // A match undone that reached no step: one match fewer toward the step (not below 0).
    void StepBack();
    // A match undone that reached the step: back to that step, one match short of it.
    void ReturnTo(const Row& step);
    // Undone matches end the streak; the coins it counted stay.
    void BreakStreak() { _goldComboTimes = 0; }

    const Row& current() const { return _currentComboRowData; }
    int32_t times() const { return _currentComboAwardTimes; }
    int32_t index() const { return _comboAwardIndex; }
    const std::vector<Row>& rows() const { return _comboRowDataList; }
    int32_t totalGold() const { return _totalGameGetGold; }

  private:
    bool _open = false;
    std::vector<Row> _comboRowDataList;
    int32_t _comboAwardIndex = 0;
    Row _currentComboRowData;
    int32_t _currentComboAwardTimes = 0;
    int32_t _goldComboTimes = 0;
    int32_t _totalGameGetGold = 0;
};

}  // namespace Lurix

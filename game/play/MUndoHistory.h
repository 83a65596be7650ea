// The moves of a play that an undo takes back, last first, with what each move changed beside
// its card: the combo steps a desk match paid, the combo a stock draw broke, and the increase
// cards a move raised. A move is remembered by its card: one share of it, kept here.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Lurix {

class ComboRowData;
class MUIDeskPoker;
class MUIPoker;

class MUndoHistory {
  public:
    using Move = std::shared_ptr<MUIPoker>;
    // The increase cards a move raised, each with the ranks it rose.
    using Raises = std::vector<std::pair<std::shared_ptr<MUIDeskPoker>, int32_t>>;
    // The combo a stock draw broke: its row index and its step count.
    using ComboAt = std::array<int32_t, 2>;

    bool empty() const { return _moves.empty(); }
    size_t size() const { return _moves.size(); }
    void Reserve(size_t moves) { _moves.reserve(moves); }
    // True for the first move of an empty history: an undo is possible from now on.
    bool Push(Move move) {
        _moves.push_back(std::move(move));
        return _moves.size() == 1;
    }
    // The last move, taken off; the history must hold one.
    Move Pop() {
        auto move = std::move(_moves.back());
        _moves.pop_back();
        return move;
    }

    void RememberAward(const Move& move, std::shared_ptr<ComboRowData> row);
    // The last combo step the move paid, taken out; null when it paid none.
    std::shared_ptr<ComboRowData> TakeAward(const Move& move);

    void RememberComboAt(const Move& move, ComboAt at);
    std::optional<ComboAt> TakeComboAt(const Move& move);

    void RememberRaise(const Move& move, std::shared_ptr<MUIDeskPoker> card, int32_t times);
    // What the move raised, taken out; empty when it raised nothing.
    Raises TakeRaises(const Move& move);

    // The moves go and with them their raises (a wild card, the next board): none can be undone.
    void ClearMoves() {
        _moves.clear();
        _raises.clear();
    }
    // The level ends: its moves and their combo records go.
    void ClearLevel() {
        _moves.clear();
        _awards.clear();
        _comboAt.clear();
    }

  private:
    std::vector<Move> _moves;
    std::map<Move, std::vector<std::shared_ptr<ComboRowData>>> _awards;
    std::map<Move, ComboAt> _comboAt;
    std::map<Move, Raises> _raises;
};

}  // namespace Lurix

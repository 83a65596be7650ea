// The desk cards of a board by id, and which cards each card lies on. A board holds a few dozen
// cards with small ids: those are filed by position, any other id in one array sorted by id and
// searched by halves, where a hash map would allocate a node for every card of every deal. Plain
// pointers: the play's card list owns every card.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ranges>
#include <utility>
#include <vector>

namespace Lurix {

class LayoutRowData;
class MUIDeskPoker;

class MDeskIndex {
  public:
    // (card id, id of a card it lies on), sorted by card id, each card's pairs in depth order.
    using CoverPairs = std::vector<std::pair<int32_t, int32_t>>;
    // Ids below this (a board's ids are small numbers) are filed by position, the others sorted.
    static constexpr int32_t kDenseIds = 4096;

    // The desk card filed under that id; null when none is.
    MUIDeskPoker* Find(int32_t pokerID) const {
        if (pokerID >= 0 && pokerID < kDenseIds)
            return static_cast<size_t>(pokerID) < _byId.size() ? _byId[static_cast<size_t>(pokerID)]
                                                               : nullptr;
        const auto it = std::ranges::lower_bound(_sparse, pokerID, {}, &Sparse::value_type::first);
        return it != _sparse.end() && it->first == pokerID ? it->second : nullptr;
    }
    // Files a desk card under its id, in place of one filed with the same id.
    void File(MUIDeskPoker& card);
    // Room for the cards of a board whose largest id is topId.
    void Reserve(int32_t topId);
    void Clear();

    // The cover pairs of a board's rows, which are in depth order.
    void ReadCovers(const std::vector<std::shared_ptr<LayoutRowData>>& rows);
    // Drops the pairs that name a card refused.
    void DropCovers(const std::function<bool(int32_t)>& refused);
    void ClearCovers();
    const CoverPairs& coverPairs() const { return _pairs; }
    // The (card id, id of a card it lies on) pairs of that card, without a copy.
    auto CoverPairsOf(int32_t pokerID) const {
        using Pairs = std::ranges::subrange<CoverPairs::const_iterator>;
        if (pokerID >= 0 && static_cast<size_t>(pokerID) < _rangeById.size()) {
            const auto [from, to] = _rangeById[static_cast<size_t>(pokerID)];
            return Pairs(_pairs.begin() + from, _pairs.begin() + to);
        }
        return Pairs(std::ranges::equal_range(_pairs, pokerID, {}, &CoverPairs::value_type::first));
    }

  private:
    using Sparse = std::vector<std::pair<int32_t, MUIDeskPoker*>>;
    // Notes where each card's pairs lie, once the pairs are final for a board.
    void IndexCovers();

    std::vector<MUIDeskPoker*> _byId;
    Sparse _sparse;
    CoverPairs _pairs;
    // Where the pairs of each id below kDenseIds begin and end.
    std::vector<std::pair<uint32_t, uint32_t>> _rangeById;
};

}  // namespace Lurix

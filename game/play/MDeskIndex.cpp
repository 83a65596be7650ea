// The desk cards by id and their cover pairs.
#include "game/play/MDeskIndex.h"

#include "game/base/tables/LayoutSheetData.h"
#include "game/play/MUIPoker.h"

namespace Lurix {

// Keeps both stores in the form Find relies on: a slot for each small id, and a list sorted by id
// for the rest, negative ids included.
void MDeskIndex::File(MUIDeskPoker& card) {
    const int32_t id = card.pokerID();
    if (id >= 0 && id < kDenseIds) {
        // The gap is filled with nulls, so Find reports the skipped ids as not filed: filing id 7
        // first makes 8 slots, of which 0 to 6 are null.
        if (_byId.size() <= static_cast<size_t>(id)) _byId.resize(static_cast<size_t>(id) + 1, nullptr);
        _byId[static_cast<size_t>(id)] = &card;
        return;
    }
    const auto it = std::ranges::lower_bound(_sparse, id, {}, &Sparse::value_type::first);
    if (it != _sparse.end() && it->first == id) {
        it->second = &card;
    } else {
        // Inserted at the lower bound, which keeps the list sorted without another sort.
        _sparse.emplace(it, id, &card);
    }
}

void MDeskIndex::Reserve(int32_t topId) {
    if (topId >= 0 && topId < kDenseIds) _byId.reserve(static_cast<size_t>(topId) + 1);
}

void MDeskIndex::Clear() {
    // The cover pairs stay; ClearCovers empties those.
    _byId.clear();
    _sparse.clear();
}

void MDeskIndex::ReadCovers(const std::vector<std::shared_ptr<LayoutRowData>>& rows) {
    ClearCovers();
    size_t covers = 0;
    for (const auto& row : rows) covers += row->prePokerIDS.size();
    _pairs.reserve(covers);
    // A row lists the cards lying on it, and the pair turns this round: row 5 with 8 and 9 on it
    // gives (8, 5) and (9, 5).
    for (const auto& row : rows)
        for (const int32_t covered : row->prePokerIDS) _pairs.emplace_back(covered, row->pokerID);
    // Stable: each card's pairs keep the depth order of the rows.
    std::ranges::stable_sort(_pairs, {}, &CoverPairs::value_type::first);
    IndexCovers();
}

void MDeskIndex::DropCovers(const std::function<bool(int32_t)>& refused) {
    // Erasing keeps the order, so no new sort is needed, but positions shift and the ranges must
    // be built again.
    std::erase_if(_pairs, [&](const auto& pair) { return refused(pair.first) || refused(pair.second); });
    IndexCovers();
}

void MDeskIndex::ClearCovers() {
    _pairs.clear();
    _rangeById.clear();
}

void MDeskIndex::IndexCovers() {
    _rangeById.clear();
    // Sorted by id: the last pair names the largest.
    if (!_pairs.empty() && _pairs.back().first >= 0)
        _rangeById.assign(static_cast<size_t>(std::min(_pairs.back().first, kDenseIds - 1) + 1), {0, 0});
    // One pass over the runs of equal ids: (3, 1), (3, 2), (7, 1) gives id 3 the range 0 to 2 and
    // id 7 the range 2 to 3, the end excluded.
    for (size_t i = 0; i < _pairs.size();) {
        const int32_t id = _pairs[i].first;
        size_t end = i + 1;
        while (end < _pairs.size() && _pairs[end].first == id) ++end;
        if (id >= 0 && id < kDenseIds)
            _rangeById[static_cast<size_t>(id)] = {static_cast<uint32_t>(i), static_cast<uint32_t>(end)};
        i = end;
    }
}

}  // namespace Lurix

// The desk index: cards found by id whether their ids are small (filed by position) or not
// (filed sorted), a card filed again in place of the one with its id; cover pairs kept in the
// rows' depth order and dropped for refused cards, asked of small and large ids alike.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/base/tables/LayoutSheetData.h"
#include "game/play/MDeskIndex.h"
#include "game/play/MUIPoker.h"

namespace Lurix {
namespace {

std::shared_ptr<LayoutRowData> Row(int32_t id, std::vector<int32_t> liesOn = {}) {
    auto row = std::make_shared<LayoutRowData>();
    row->pokerID = id;
    row->prePokerIDS = std::move(liesOn);
    return row;
}

std::shared_ptr<MUIDeskPoker> Card(int32_t id) {
    return std::make_shared<MUIDeskPoker>(Row(id), 0, nullptr);
}

std::vector<int32_t> Under(const MDeskIndex& index, int32_t id) {
    std::vector<int32_t> ids;
    for (const auto& [card, covered] : index.CoverPairsOf(id)) {
        EXPECT_EQ(card, id);
        ids.push_back(covered);
    }
    return ids;
}

TEST(MDeskIndexTest, FindsSmallLargeAndNegativeIdsAndRefilesInPlace) {
    MDeskIndex index;
    const std::vector<int32_t> ids = {3, 0, MDeskIndex::kDenseIds + 7, -5, MDeskIndex::kDenseIds, 4095};
    std::vector<std::shared_ptr<MUIDeskPoker>> cards;
    index.Reserve(MDeskIndex::kDenseIds + 7);
    for (const int32_t id : ids) {
        cards.push_back(Card(id));
        index.File(*cards.back());
    }
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(index.Find(ids[i]), cards[i].get()) << ids[i];
    for (const int32_t missing : {1, 2, 4094, MDeskIndex::kDenseIds + 1, -1, 100000})
        EXPECT_EQ(index.Find(missing), nullptr) << missing;

    // The next board's card with a used id takes its place.
    for (const int32_t id : {3, MDeskIndex::kDenseIds + 7}) {
        const auto again = Card(id);
        index.File(*again);
        EXPECT_EQ(index.Find(id), again.get()) << id;
        cards.push_back(again);
    }
    index.Clear();
    for (const int32_t id : ids) EXPECT_EQ(index.Find(id), nullptr) << id;
}

TEST(MDeskIndexTest, CoverPairsKeepDepthOrderAndDropRefusedCards) {
    const int32_t big = MDeskIndex::kDenseIds + 2;
    // In depth order; a row lists the cards that lie on it: 2 and 3 lie on 5, 2 on 6, 5 on the
    // large id, the large id on 7.
    const std::vector<std::shared_ptr<LayoutRowData>> rows = {Row(2),      Row(3),        Row(5, {2, 3}),
                                                              Row(6, {2}), Row(big, {5}), Row(7, {big})};
    MDeskIndex index;
    index.ReadCovers(rows);
    // The cards a card lies on: the rows that list it, deepest first.
    EXPECT_EQ(Under(index, 2), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(Under(index, 3), (std::vector<int32_t>{5}));
    EXPECT_EQ(Under(index, 5), (std::vector<int32_t>{big}));
    EXPECT_EQ(Under(index, big), (std::vector<int32_t>{7}));
    EXPECT_TRUE(Under(index, 6).empty());
    EXPECT_TRUE(Under(index, -1).empty());

    index.DropCovers([](int32_t id) { return id == 5; });
    EXPECT_EQ(Under(index, 2), (std::vector<int32_t>{6}));
    EXPECT_TRUE(Under(index, 3).empty());
    EXPECT_TRUE(Under(index, 5).empty());
    EXPECT_EQ(Under(index, big), (std::vector<int32_t>{7}));
    EXPECT_EQ(index.coverPairs().size(), 2u);

    index.ClearCovers();
    EXPECT_TRUE(Under(index, 2).empty());
    EXPECT_TRUE(Under(index, big).empty());
}

}  // namespace
}  // namespace Lurix

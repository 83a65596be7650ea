// The layout table of one board: one asset per layout (under xlsxassets/layout/), a row per card
// of the desk: its id, which cards lie on it, whether it is dealt face up, a preset rank, its place
// and turn, and its kind.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/data/VSheetData.h"

namespace Lurix {

// Kinds of desk cards.
enum class EPokerType : uint8_t {
    Normal = 0,
    Grass = 1,
    Lockset = 2,
    Key = 3,
    Water = 4,
    LockedByWater = 5,
    Sun = 6,
    Wild = 7,
    GetItems = 8,
    GetPokers = 9,
    GetSales = 10,
    GetPiggyCoin = 11,
    Increase = 12,
};

// The reward cards: items, cards, a sale or piggy-bank coins.
constexpr bool IsRewardCard(EPokerType type) {
    switch (type) {
        case EPokerType::GetItems:
        case EPokerType::GetPokers:
        case EPokerType::GetSales:
        case EPokerType::GetPiggyCoin:
            return true;
        default:
            return false;
    }
}

class LayoutRowData : public VRowData {
    ENGINE_TYPE(LayoutRowData, VRowData)

    // The layout's id; every row of a table carries the same.
    int32_t layoutID = 0;
    // The card's id within the layout; unique in the table.
    int32_t pokerID = 0;
    // Turned face up at the end of the deal.
    bool isFront = false;
    // Ids of the cards lying on this one.
    std::vector<int32_t> prePokerIDS;
    // Preset rank 1 to 13; 0 for none.
    int32_t pokerValue = 0;
    // x, y under the card parent and z the depth order (replaced by the row's index once sorted).
    std::vector<float> position;
    // Turn about the view axis, in degrees.
    float euler = 0;
    // An EPokerType value.
    uint8_t type = 0;
    // Parameters of the kind (a sun card's: the ids it locks).
    std::vector<int32_t> typeParams;

    float x() const { return position.size() > 0 ? position[0] : 0.0f; }
    float y() const { return position.size() > 1 ? position[1] : 0.0f; }
    float z() const { return position.size() > 2 ? position[2] : 0.0f; }
    void setZ(float z) {
        if (position.size() < 3) position.resize(3, 0.0f);
        position[2] = z;
    }

    ENGINE_FIELDS_DERIVED(LayoutRowData, VRowData, layoutID, pokerID, isFront, prePokerIDS, pokerValue,
                          position, euler, type, typeParams)
};

class LayoutSheetData : public VSheetData<LayoutRowData> {
    ENGINE_TYPE(LayoutSheetData, VSheetData<LayoutRowData>)
};

}  // namespace Lurix

// The layout table of one board: one asset per layout (under xlsxassets/layout/), a row per card
// of the desk. The card's place and cover rules come with the card play engine; the shell reads
// the kind of each card.
#pragma once

#include <cstdint>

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

class LayoutRowData : public VRowData {
    ENGINE_TYPE(LayoutRowData, VRowData)

    // An EPokerType value.
    uint8_t type = 0;

    ENGINE_FIELDS_DERIVED(LayoutRowData, VRowData, type)
};

class LayoutSheetData : public VSheetData<LayoutRowData> {
    ENGINE_TYPE(LayoutSheetData, VSheetData<LayoutRowData>)
};

}  // namespace Lurix

// The Christmas table: the rewards of the event ladder. Rows 10001 to 10010 pay the ten groups of
// five levels (row 10010 is also the final reward shown on the ladder), 10011 and 10012 are the
// two free gifts of the gift tab.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/data/VSheetData.h"

namespace Lurix {

class ChristmasRowData : public VRowData {
    ENGINE_TYPE(ChristmasRowData, VRowData)

    // Item keys, and the count of each (same length).
    std::vector<int32_t> itemID;
    std::vector<int32_t> awardNum;

    ENGINE_FIELDS_DERIVED(ChristmasRowData, VRowData, itemID, awardNum)
};

class ChristmasSheetData : public VSheetData<ChristmasRowData> {
    ENGINE_TYPE(ChristmasSheetData, VSheetData<ChristmasRowData>)
};

}  // namespace Lurix

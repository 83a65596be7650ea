// The Sale table: the sale offers and what triggers them. The home screen reads the trigger
// columns; the rest come with the sales.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/data/VSheetData.h"

namespace Lurix {

class SaleRowData : public VRowData {
    ENGINE_TYPE(SaleRowData, VRowData)

    // The trigger type (1 level passed, 2 losses in a row, 3 item short, 4 level reached, 5 days
    // played, 6 date) and where the offer shows (1 home screen).
    int32_t appearType = 0;
    int32_t position = 0;
    std::vector<int32_t> appearValue;

    ENGINE_FIELDS_DERIVED(SaleRowData, VRowData, appearType, position, appearValue)
};

class SaleSheetData : public VSheetData<SaleRowData> {
    ENGINE_TYPE(SaleSheetData, VSheetData<SaleRowData>)
};

}  // namespace Lurix

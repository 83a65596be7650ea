// The Piggy_bank table: one row per piggy-bank stage, numbered 1 to N.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/VSheetData.h"

namespace Lurix {

class Piggy_bankRowData : public VRowData {
    ENGINE_TYPE(Piggy_bankRowData, VRowData)

    int32_t stage = 0;
    // [minimum, maximum] coins: bought from the minimum on, never holding more than the maximum.
    std::vector<int32_t> amount;
    // Factor on a won level's coins before they are saved.
    float scale = 0;
    // The Product row that buys the bank.
    int32_t productID = 0;
    // Length of the saving period in seconds.
    int32_t time = 0;
    std::string pigIcon;

    int32_t minimum() const { return amount.empty() ? 0 : amount[0]; }
    int32_t maximum() const { return amount.size() < 2 ? minimum() : amount[1]; }

    ENGINE_FIELDS_DERIVED(Piggy_bankRowData, VRowData, stage, amount, scale, productID, time, pigIcon)
};

class Piggy_bankSheetData : public VSheetData<Piggy_bankRowData> {
    ENGINE_TYPE(Piggy_bankSheetData, VSheetData<Piggy_bankRowData>)
};

}  // namespace Lurix

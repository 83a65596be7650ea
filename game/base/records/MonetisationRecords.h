// Saved records of sales and rewarded videos inside the player archive.
#pragma once

#include <cstdint>
#include <vector>

#include <string>

#include "engine/core/Fields.h"
#include "game/base/tables/ProductSheetData.h"

namespace Lurix {

// A sale on its count-down: a copy of its Sale row, and when it began and closes.
struct SaleCountDownStruct {
    // The Sale row as saved; empty when no sale runs.
    engine::Json data = engine::Json::object();
    int64_t closeTimeTicks = 0;
    int64_t beginTimeTicks = 0;
    ENGINE_FIELDS(SaleCountDownStruct, data, closeTimeTicks, beginTimeTicks)
};
struct SaleCountDownStructList {
    std::vector<SaleCountDownStruct> list;
    ENGINE_FIELDS(SaleCountDownStructList, list)
};

struct IncentiveVideoGroup {
    int32_t groupID = 0;
    int32_t value = 0;
    ENGINE_FIELDS(IncentiveVideoGroup, groupID, value)
};
struct IncentiveVideoGroupValue {
    std::vector<IncentiveVideoGroup> list;
    ENGINE_FIELDS(IncentiveVideoGroupValue, list)
};

struct IncentiveVideoAppear {
    int32_t key = 0;
    std::vector<int32_t> appearLevel;
    ENGINE_FIELDS(IncentiveVideoAppear, key, appearLevel)
};
struct IncentiveVideoAppearList {
    std::vector<IncentiveVideoAppear> list;
    ENGINE_FIELDS(IncentiveVideoAppearList, list)
};

// A purchase the store was asked for and has not answered yet. Kept in the archive, so a result
// that arrives after a restart is still granted, once, by the row the player was offered.
struct PendingPurchase {
    std::string productId;
    // The piggy bank's savings when its purchase started (what it pays out); 0 for other products.
    int32_t piggyAmount = 0;
    ProductRowData row;
    ENGINE_FIELDS(PendingPurchase, productId, piggyAmount, row)
};

}  // namespace Lurix

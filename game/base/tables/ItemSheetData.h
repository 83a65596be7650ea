// The Item table: one row per item key, with its starting count, combo amount and booster prices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/VSheetData.h"

namespace Lurix {

class ItemRowData : public VRowData {
    ENGINE_TYPE(ItemRowData, VRowData)

    // Text key of the item's name.
    int32_t name = 0;
    // Granted to a new player; for energy also the Monthly event's maximum.
    int32_t initNum = 0;
    // One unit of the item as a combo award.
    int32_t num = 0;
    // Price list of a booster bought inside a level.
    std::vector<int32_t> price;
    std::string spriteName;
    std::string spriteNameSmall;
    // Currency name in analytics resource events; empty sends none.
    std::string gaTag;

    ENGINE_FIELDS_DERIVED(ItemRowData, VRowData, name, initNum, num, price, spriteName, spriteNameSmall,
                          gaTag)
};

class ItemSheetData : public VSheetData<ItemRowData> {
    ENGINE_TYPE(ItemSheetData, VSheetData<ItemRowData>)
};

}  // namespace Lurix

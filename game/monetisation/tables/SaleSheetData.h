// The Sale table: the sale offers, what triggers them, their packs and prices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/VSheetData.h"

namespace Lurix {

class SaleRowData : public VRowData {
    ENGINE_TYPE(SaleRowData, VRowData)

    // Text key of the offer's caption.
    int32_t name = 0;
    // The trigger type (1 levels passed, 2 losses in a row, 3 item short, 4 every n-th level,
    // 5 days played, 6 date window) and its values.
    int32_t appearType = 0;
    std::vector<int32_t> appearValue;
    // Minutes the offer runs once shown (whole minutes count); 0: no count-down.
    float countDown = 0;
    // [item key, count] each; any other length is an empty slot.
    std::vector<int32_t> item1;
    std::vector<int32_t> item2;
    std::vector<int32_t> item3;
    std::vector<int32_t> item4;
    std::vector<int32_t> item5;
    // 1: a paid pack bought through the store.
    int32_t priceType = 0;
    float price = 0;
    // Percent off, for the tag and the crossed-out former price.
    int32_t discount = 0;
    // The Product row that is bought.
    int32_t productID = 0;
    // Where it may show: 1 home screen, 2 level result screens, 3 a shortage of coins or boosters.
    int32_t position = 0;
    std::string icon;

    // The five slots in order.
    std::vector<const std::vector<int32_t>*> items() const {
        return {&item1, &item2, &item3, &item4, &item5};
    }
    // The count-down in whole minutes.
    int64_t CountDownMinutes() const { return static_cast<int64_t>(countDown); }

    ENGINE_FIELDS_BEGIN(SaleRowData)
    ENGINE_FIELDS_INHERIT(VRowData)
    ENGINE_FIELDS_MORE(SaleRowData, name, appearType, appearValue, countDown, item1, item2, item3, item4,
                       item5)
    ENGINE_FIELDS_MORE(SaleRowData, priceType, price, discount, productID, position, icon)
    ENGINE_FIELDS_END()
};

class SaleSheetData : public VSheetData<SaleRowData> {
    ENGINE_TYPE(SaleSheetData, VSheetData<SaleRowData>)
};

}  // namespace Lurix

// The Product table: what every purchase stands for, one row per product key. Two assets share the
// columns; the game's table pool picks "product_A" while the Monthly event is open, else "product_B".
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/VSheetData.h"

namespace Lurix {

class ProductRowData : public VRowData {
    ENGINE_TYPE(ProductRowData, VRowData)

    bool firstPage = false;
    // 1 item pack, 2 sale pack, 3 piggy bank, 4 special product (by key).
    int32_t type = 0;
    int32_t index = 0;
    int32_t rank = 0;
    float price = 0;
    std::string name;
    std::string icon;
    std::string cloth;
    int32_t originCoin = 0;
    int32_t currentCoin = 0;
    int32_t wildPokerNum = 0;
    int32_t backStepNum = 0;
    int32_t addFivePokerNum = 0;
    int32_t ticketNum = 0;
    int32_t productType = 0;
    int32_t tag = 0;
    // The store's product id.
    std::string googleplay;
    std::string appleappstore;
    std::string adjustPurchaseToken;
    std::string adjustClickToken;
    int32_t festivalItem = 0;
    int32_t energy = 0;
    int32_t seedNum = 0;

    ENGINE_FIELDS_BEGIN(ProductRowData)
    ENGINE_FIELDS_INHERIT(VRowData)
    ENGINE_FIELDS_MORE(ProductRowData, firstPage, type, index, rank, price, name, icon, cloth, originCoin,
                       currentCoin, wildPokerNum, backStepNum)
    ENGINE_FIELDS_MORE(ProductRowData, addFivePokerNum, ticketNum, productType, tag, googleplay,
                       appleappstore, adjustPurchaseToken, adjustClickToken, festivalItem, energy, seedNum)
    ENGINE_FIELDS_END()
};

class ProductSheetData : public VSheetData<ProductRowData> {
    ENGINE_TYPE(ProductSheetData, VSheetData<ProductRowData>)
};

}  // namespace Lurix

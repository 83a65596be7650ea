// The super lottery's tables: Super_lottery holds one row per kind of spin (its draw count,
// quality shares, fixed numbers per quality and the product that sells it); Super_lottery_reward
// holds the rewards on the wheel's slots with their qualities.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/VBaseLists.h"
#include "framework/data/VSheetData.h"

namespace Lurix {

enum class ESuperLotteryKey : int32_t { One = 1001, Five = 1002, Five_1 = 1003, Five_2 = 1004 };

class Super_lotteryRowData : public VRowData {
    ENGINE_TYPE(Super_lotteryRowData, VRowData)

    // Rewards one spin yields.
    int32_t count = 0;
    // Shares of Normal, Good and Best.
    std::vector<float> probabilityList;
    // For a multiple spin: how many Normal, Good and Best rewards; empty for count random draws.
    std::vector<int32_t> rewardNumList;
    // The product that sells the spin.
    int32_t productKey = 0;
    // Discount percentage shown on the five-spin button.
    int32_t offers = 0;

    ENGINE_FIELDS_DERIVED(Super_lotteryRowData, VRowData, count, probabilityList, rewardNumList, productKey,
                          offers)
};

class Super_lotterySheetData : public VSheetData<Super_lotteryRowData> {
    ENGINE_TYPE(Super_lotterySheetData, VSheetData<Super_lotteryRowData>)
};

class Super_lottery_rewardRowData : public VRowData {
    ENGINE_TYPE(Super_lottery_rewardRowData, VRowData)

    // The wheel slot, 0-based.
    int32_t index = 0;
    // 1 Normal, 2 Good, 3 Best.
    int32_t quality = 0;
    // [item, count] entries.
    std::vector<BaseIntList> rewardList;
    // Optional picture per entry, a key of the panel's atlas; empty for the item's own.
    std::vector<std::string> iconList;

    ENGINE_FIELDS_DERIVED(Super_lottery_rewardRowData, VRowData, index, quality, rewardList, iconList)
};

class Super_lottery_rewardSheetData : public VSheetData<Super_lottery_rewardRowData> {
    ENGINE_TYPE(Super_lottery_rewardSheetData, VSheetData<Super_lottery_rewardRowData>)
};

}  // namespace Lurix

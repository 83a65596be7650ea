// The wheel's tables: Lottery walks each group's spins in order, each naming the slot it pays;
// Lottery_reward_pool holds what each of the eight slots pays.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/data/VSheetData.h"

namespace Lurix {

class LotteryRowData : public VRowData {
    ENGINE_TYPE(LotteryRowData, VRowData)

    // The sequence the row belongs to, 1 to 5.
    int32_t group = 0;
    // 1-based place of the row in its group.
    int32_t index = 0;
    // The slot this spin pays: the index of a Lottery_reward_pool row.
    int32_t reward_index = 0;

    ENGINE_FIELDS_DERIVED(LotteryRowData, VRowData, group, index, reward_index)
};

class LotterySheetData : public VSheetData<LotteryRowData> {
    ENGINE_TYPE(LotterySheetData, VSheetData<LotteryRowData>)
};

class Lottery_reward_poolRowData : public VRowData {
    ENGINE_TYPE(Lottery_reward_poolRowData, VRowData)

    // The wheel slot, 1 to 8.
    int32_t index = 0;
    // [item, count].
    std::vector<int32_t> reward;

    ENGINE_FIELDS_DERIVED(Lottery_reward_poolRowData, VRowData, index, reward)
};

class Lottery_reward_poolSheetData : public VSheetData<Lottery_reward_poolRowData> {
    ENGINE_TYPE(Lottery_reward_poolSheetData, VSheetData<Lottery_reward_poolRowData>)
};

}  // namespace Lurix

// Saved records of the tutorial inside the player archive.
#pragma once

#include <cstdint>

#include "game/shell/MDynamicData.h"

namespace Lurix {

// Tutorial funnel steps.
enum class EFunnelType : int32_t {
    start = 1,
    loading = 2,
    hand_cards = 3,
    first_cards = 4,
    second_cards = 5,
    click_stars = 6,
    first_mission_board = 7,
    first_task = 8,
    second_level = 9,
    replace_hand_cards = 10,
    second_mission_board = 11,
    second_task = 12,
    third_level = 13,
    combo_reward = 14,
    wild_guide_click = 15,
    wild_hand_cards = 16,
};

class MGuideDynamicData : public MDynamicData {
  public:
    using MDynamicData::MDynamicData;
};
class MAllGuideDynamicData : public MAllDynamicData<MGuideDynamicData> {};

}  // namespace Lurix

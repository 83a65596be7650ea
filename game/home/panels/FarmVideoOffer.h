// The farm panels' rewarded videos: the ad group of a placement and the ad panel that plays it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/monetisation/MIncentiveVideoModule.h"

namespace Lurix {

class FarmVideoOffer {
  public:
    // The placement of the player's table; null without the module or the row.
    static std::shared_ptr<const Incentive_videoRowData> Row(int32_t key);
    // The placement may show now.
    static bool Available(const Incentive_videoRowData* row);
    // Opens the ad panel; the reward runs only when the video was watched to its reward.
    static void Play(const Incentive_videoRowData& row, std::function<void()> reward);
};

}  // namespace Lurix

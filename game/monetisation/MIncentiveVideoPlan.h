// The levels on which each rewarded-video offer may appear. Each row's due appear entry (the last
// one starting at or before the next level) splits the ladder into blocks of `period` levels;
// when the next level starts a block, `count` distinct levels among its first period - 1 are drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/monetisation/MonetisationRecords.h"

namespace Lurix {

class Incentive_videoRowData;

class MIncentiveVideoPlan {
  public:
    // Draws an integer in [0, bound).
    using Draw = std::function<int32_t(int32_t bound)>;

    // Updates plan for nextLevel from the rows, in their order. A due entry that cannot be drawn
    // (period below 1, or count above period - 1) is logged and leaves its row's plan alone.
    static void Calculate(IncentiveVideoAppearList& plan,
                          const std::vector<std::shared_ptr<Incentive_videoRowData>>& rows, int32_t nextLevel,
                          const Draw& draw);
    // The same over the segment's sheet and the archive's stored plan, with the engine's random source.
    static void CalculateForArchive();
    // Whether nextLevel is among the planned levels of that row.
    static bool IsPlanned(const IncentiveVideoAppearList& plan, int32_t key, int32_t nextLevel);
};

}  // namespace Lurix

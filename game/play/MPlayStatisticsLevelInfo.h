// The statistics record of one play, filled as the play starts and ends and handed to the
// statistics sender.
#pragma once

#include <cstdint>
#include <string>

#include "game/levels/MSegmengtModule.h"

namespace Lurix {

struct MPlayStatisticsLevelInfo {
    int32_t levelKey = 0;
    int32_t levelIndex = 0;
    int32_t score = 0;
    int32_t diffulityPoint = 0;
    bool isWin = false;
    int32_t undoNum = 0;
    int32_t wildNum = 0;
    int32_t fiveNum = 0;
    int32_t retryTimes = 0;
    int32_t combo = 0;
    std::string firstVersionName;
    int32_t intervalDays = 0;
    float purchaseSum = 0;
    int32_t incentiveVideoValue = 0;
    std::string incentiveVideoEachGroup;
    int32_t levelTime = 0;
    int32_t remainingCard = 0;
    ESegmengt segmengt = ESegmengt::None;
};

// The statistics sender of plays; it sends nothing.
class MPlayStatistics {
  public:
    static void Send(const MPlayStatisticsLevelInfo& info) { (void)info; }
};

}  // namespace Lurix

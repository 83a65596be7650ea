// The rewarded-video module: the number of rewarded-video groups of the player's segment, the
// segment's Incentive_video sheet, the plan of levels each offer may appear on, and whether an
// offer may show now. The group caps, loading and count-downs come with the rewarded videos.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/VModule.h"

namespace Lurix {

class Incentive_videoRowData;
class Incentive_videoSheetData;

// What a placement offers when it may show.
struct MVideoOffer {
    // [item, count].
    std::vector<int32_t> award;
    int32_t value = 0;
    int32_t information = 0;
    std::string path;
    int32_t group = 0;
};

class MIncentiveVideoModule : public VModule {
    ENGINE_TYPE(MIncentiveVideoModule, VModule)

    // Launch step: draws the levels that show the rewarded-video offers.
    virtual void CalculateIncentiveVideoAppear();

    // The Incentive_video sheet of the player's segment; null without one.
    virtual std::shared_ptr<Incentive_videoSheetData> usingSheetData() const;
    // The offer of that row may show now: the next level is one of its planned levels.
    virtual bool CheckIncentiveVideoIsTriggle(const Incentive_videoRowData* row);
    // The placement may show now; offer then holds its award (the second award list when a draw
    // over the row's weights passes the first weight), value, text, icon and group.
    virtual bool PopUpTypeVideo(int32_t key, MVideoOffer& offer);

    // The highest group id of the player's segment sheet.
    int32_t totalGroupNum = 0;
};

}  // namespace Lurix

// The Tool_basket table: one row per basket step, what a level started with the basket open is
// given and how much harder the play gets for it and for each booster used.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/VBaseLists.h"
#include "framework/data/VSheetData.h"

namespace Lurix {

class Tool_basketRowData : public VRowData {
    ENGINE_TYPE(Tool_basketRowData, VRowData)

    // The basket step of the row.
    int32_t level = 0;
    // Picture of the basket, and of its rewards (one or two): keys of the showing panel's atlas.
    std::string image;
    std::vector<std::string> rewardImage;
    // [item, count] entries given at the start of a level.
    std::vector<BaseIntList> reward;
    // Difficulty points added when a play starts with the basket open.
    int32_t score = 0;
    // Difficulty points added for each +5 cards, wild card and undo used in such a play.
    int32_t fiveCard = 0;
    int32_t WildCard = 0;
    int32_t undo = 0;

    ENGINE_FIELDS_DERIVED(Tool_basketRowData, VRowData, level, image, rewardImage, reward, score, fiveCard,
                          WildCard, undo)
};

class Tool_basketSheetData : public VSheetData<Tool_basketRowData> {
    ENGINE_TYPE(Tool_basketSheetData, VSheetData<Tool_basketRowData>)
};

}  // namespace Lurix

// The Level table: one asset per ladder ("AllLevels", "ExpertLevels", "ChristmasLevels",
// "FestivalLevels", "MonthlyLevels"), a row per level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/VSheetData.h"

namespace Lurix {

class LevelRowData : public VRowData {
    ENGINE_TYPE(LevelRowData, VRowData)

    // The ladder position, with the ladder's offset except on the main ladder.
    int32_t index = 0;
    // The layout assets of the level, one board each, in playing order.
    std::vector<std::string> layout;
    // The Scene row: background picture and music of the play.
    int32_t sceneID = 0;
    // Cards dealt to the hand and the stock.
    int32_t operateAbleNums = 0;
    // Rank of the first hand card; 0 draws it like any other value.
    int32_t firstPokerValue = 0;
    // Factor on the in-play booster prices.
    float power = 0;
    // Its decimal text names the level's Combo table.
    int32_t comboID = 0;
    // Coin price of entering; 0 is free.
    int32_t entranceTicket = 0;
    std::string entrancePic;
    // Base of the coins a win pays.
    int32_t balanceRadix = 0;
    // Difficulty while the level was never won; 0 uses the running difficulty.
    int32_t overrideDP = 0;
    // Losses from which on each loss or break lowers the override, and by how much.
    int32_t lostCount = 0;
    int32_t lostDP = 0;

    ENGINE_FIELDS_DERIVED(LevelRowData, VRowData, index, layout, sceneID, operateAbleNums, firstPokerValue,
                          power, comboID, entranceTicket, entrancePic, balanceRadix, overrideDP, lostCount,
                          lostDP)
};

class LevelSheetData : public VSheetData<LevelRowData> {
    ENGINE_TYPE(LevelSheetData, VSheetData<LevelRowData>)
};

}  // namespace Lurix

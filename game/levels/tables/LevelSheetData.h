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

    // The level number within its ladder.
    int32_t index = 0;
    // The layout assets of the level, one board each.
    std::vector<std::string> layout;
    // The Scene row whose music plays during the level.
    int32_t sceneID = 0;

    ENGINE_FIELDS_DERIVED(LevelRowData, VRowData, index, layout, sceneID)
};

class LevelSheetData : public VSheetData<LevelRowData> {
    ENGINE_TYPE(LevelSheetData, VSheetData<LevelRowData>)
};

}  // namespace Lurix

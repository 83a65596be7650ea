// Saved records of the level ladders, segments and A/B teams inside the player archive.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Fields.h"
#include "game/shell/MDynamicData.h"

namespace Lurix {

// The five level ladders.
enum class ELevel : int32_t { AllLevels = 0, ExpertLevels = 1, ActivityLevels = 2, FestivalLevels = 3, MonthlyLevels = 4 };

enum class EABTest : int32_t { None = 0, TeamA = 1, TeamB = 2 };

// The saved record of one level; the ladder module adds its progress.
class MLevelDynamicData : public MDynamicData {
public:
    using MDynamicData::MDynamicData;
};

// One ladder's level records: only the saved list, without the keyed-store operations.
class MAllLevelDynamicData {
public:
    std::vector<std::shared_ptr<MLevelDynamicData>> dynamicDataList;
    ENGINE_FIELDS(MAllLevelDynamicData, dynamicDataList)
};

// Combo awards reached, by combo row.
struct ComboGroup {
    int32_t comboKey = 0;
    int32_t comboNum = 0;
    ENGINE_FIELDS(ComboGroup, comboKey, comboNum)
};

}  // namespace Lurix

// The Building table: the farm buildings, each built level by level for stars.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/VSheetData.h"

namespace Lurix {

class BuildingRowData : public VRowData {
    ENGINE_TYPE(BuildingRowData, VRowData)

    // The text key of its name.
    int32_t name = 0;
    // The Area row it stands in.
    int32_t area = 0;
    // The path of its object below the area's object in the farm scene.
    std::string model;
    // Levels run from 0 to maxLevel - 1; the last one is complete.
    int32_t maxLevel = 0;
    std::string icon;
    // The income bonus of its area's crops once complete, as a fraction; 0 for none.
    float addition = 0;
    std::string prefab;
    // The Audio row played when the construction from level L starts, at index L.
    std::vector<int32_t> soundList;

    ENGINE_FIELDS_DERIVED(BuildingRowData, VRowData, name, area, model, maxLevel, icon, addition, prefab,
                          soundList)
};

class BuildingSheetData : public VSheetData<BuildingRowData> {
    ENGINE_TYPE(BuildingSheetData, VSheetData<BuildingRowData>)
};

}  // namespace Lurix

// The Area table: the parts of the farm scenes that buildings and crops stand in.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/VSheetData.h"

namespace Lurix {

class AreaRowData : public VRowData {
    ENGINE_TYPE(AreaRowData, VRowData)

    // The Scene row of the farm scene the area belongs to.
    int32_t sceneID = 0;
    // The name of the area's object in that scene.
    std::string tfName;

    ENGINE_FIELDS_DERIVED(AreaRowData, VRowData, sceneID, tfName)
};

class AreaSheetData : public VSheetData<AreaRowData> {
    ENGINE_TYPE(AreaSheetData, VSheetData<AreaRowData>)
};

}  // namespace Lurix

// The Building table: the farm buildings. The shell reads only the product bonus a finished
// building adds; the rest of the columns come with the farm.
#pragma once

#include "framework/data/VSheetData.h"

namespace Lurix {

class BuildingRowData : public VRowData {
    ENGINE_TYPE(BuildingRowData, VRowData)

    // The bonus the finished building adds to its product; 0 for buildings without a product.
    float addition = 0;

    ENGINE_FIELDS_DERIVED(BuildingRowData, VRowData, addition)
};

class BuildingSheetData : public VSheetData<BuildingRowData> {
    ENGINE_TYPE(BuildingSheetData, VSheetData<BuildingRowData>)
};

}  // namespace Lurix

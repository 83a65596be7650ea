// The Crops table: what the farm grows and the coins each crop adds to a harvest.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/VSheetData.h"

namespace Lurix {

class CropsRowData : public VRowData {
    ENGINE_TYPE(CropsRowData, VRowData)

    // The text key of its name.
    int32_t name = 0;
    // The Area row it stands in.
    int32_t area = 0;
    // The name of its object below the area's object.
    std::string model;
    std::string icon;
    // Coins added to every harvest before the area's bonus.
    int32_t income = 0;

    ENGINE_FIELDS_DERIVED(CropsRowData, VRowData, name, area, model, icon, income)
};

class CropsSheetData : public VSheetData<CropsRowData> {
    ENGINE_TYPE(CropsSheetData, VSheetData<CropsRowData>)
};

}  // namespace Lurix

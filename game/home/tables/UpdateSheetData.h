// The Update table: the award for having updated the app, one row per app version.
#pragma once

#include <string>
#include <vector>

#include "framework/data/VBaseLists.h"
#include "framework/data/VSheetData.h"

namespace Lurix {

class UpdateRowData : public VRowData {
    ENGINE_TYPE(UpdateRowData, VRowData)

    // The app version the award belongs to, as the platform reports it.
    std::string version;
    // [item, amount] pairs; only the first counts, and only for coins, stars and tickets.
    std::vector<BaseIntList> reward;

    ENGINE_FIELDS_DERIVED(UpdateRowData, VRowData, version, reward)
};

class UpdateSheetData : public VSheetData<UpdateRowData> {
    ENGINE_TYPE(UpdateSheetData, VSheetData<UpdateRowData>)
};

}  // namespace Lurix

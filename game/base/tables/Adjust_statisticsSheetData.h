// The Adjust_statistics table: attribution event tokens by what is counted and the count that sends them.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/VSheetData.h"

namespace Lurix {

class Adjust_statisticsRowData : public VRowData {
    ENGINE_TYPE(Adjust_statisticsRowData, VRowData)

    // What is counted (login days, minutes played, purchases, ...).
    int32_t type = 0;
    // The count at which the event is sent; each (type, value) pair occurs once.
    int32_t value = 0;
    std::string token;

    ENGINE_FIELDS_DERIVED(Adjust_statisticsRowData, VRowData, type, value, token)
};

class Adjust_statisticsSheetData : public VSheetData<Adjust_statisticsRowData> {
    ENGINE_TYPE(Adjust_statisticsSheetData, VSheetData<Adjust_statisticsRowData>)
};

}  // namespace Lurix

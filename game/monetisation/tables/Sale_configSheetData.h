// The Sale_config table: the limits of the sale verdict, each row read by key.
#pragma once

#include <cstdint>

#include "framework/data/VSheetData.h"

namespace Lurix {

class Sale_configRowData : public VRowData {
    ENGINE_TYPE(Sale_configRowData, VRowData)

    int32_t param = 0;

    ENGINE_FIELDS_DERIVED(Sale_configRowData, VRowData, param)
};

class Sale_configSheetData : public VSheetData<Sale_configRowData> {
    ENGINE_TYPE(Sale_configSheetData, VSheetData<Sale_configRowData>)
};

}  // namespace Lurix

// The interstitial table: one rule text per key ("level~number" entries joined by "$"), and the
// remote key whose value replaces it.
#pragma once

#include <string>

#include "framework/data/VSheetData.h"

namespace Lurix {

class IntestitialRowData : public VRowData {
    ENGINE_TYPE(IntestitialRowData, VRowData)

    std::string argName;
    std::string parameter;

    ENGINE_FIELDS_DERIVED(IntestitialRowData, VRowData, argName, parameter)
};

class IntestitialSheetData : public VSheetData<IntestitialRowData> {
    ENGINE_TYPE(IntestitialSheetData, VSheetData<IntestitialRowData>)
};

}  // namespace Lurix

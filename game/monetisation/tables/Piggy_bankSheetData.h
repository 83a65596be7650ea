// The Piggy_bank table: one row per piggy-bank stage. The stage's prices and amounts come with
// the piggy bank; the archive only needs the number of stages.
#pragma once

#include "framework/data/VSheetData.h"

namespace Lurix {

class Piggy_bankRowData : public VRowData {
    ENGINE_TYPE(Piggy_bankRowData, VRowData)
};

class Piggy_bankSheetData : public VSheetData<Piggy_bankRowData> {
    ENGINE_TYPE(Piggy_bankSheetData, VSheetData<Piggy_bankRowData>)
};

}  // namespace Lurix

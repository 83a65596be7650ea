// The saved crop record.
#include "framework/core/V.h"
#include "game/base/records/HomeRecords.h"
#include "game/home/tables/CropsSheetData.h"

namespace Lurix {

// Finds the crop's table row by key on first use and keeps it; a null result is looked up again.
const std::shared_ptr<CropsRowData>& MCropDynamicData::row() {
    if (!_row) _row = V::SheetData<CropsSheetData>()->GetRowData(key());
    return _row;
}

}  // namespace Lurix

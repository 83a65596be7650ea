// The item record's cached table row.
#include "game/base/records/ShellRecords.h"

#include "framework/core/V.h"
#include "game/base/tables/ItemSheetData.h"
#include "game/base/tables/OpenSheetData.h"

namespace Lurix {

// Ties saved item and unlock records to their config rows on demand: a row found once is kept for
// later calls, while a miss stays null and is looked up again next time.
const std::shared_ptr<ItemRowData>& MItemData::row() {
    if (!_row) {
        if (const auto items = V::SheetData<ItemSheetData>()) _row = items->GetRowData(_key);
    }
    return _row;
}

// The base is initialised before _row, so the key is read from the row before the pointer is moved
// away; a null row gives key 0.
MOpenDynamicData::MOpenDynamicData(std::shared_ptr<OpenRowData> row)
    : MDynamicData(row ? row->key : 0), _row(std::move(row)) {}

const std::shared_ptr<OpenRowData>& MOpenDynamicData::row() {
    if (!_row) {
        if (const auto table = V::SheetData<OpenSheetData>()) _row = table->GetRowData(_key, true);
    }
    return _row;
}

}  // namespace Lurix

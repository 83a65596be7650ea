// The item record's cached table row.
#include "game/shell/ShellRecords.h"

#include "framework/core/V.h"
#include "game/shell/tables/ItemSheetData.h"

namespace Lurix {

const std::shared_ptr<ItemRowData>& MItemData::row() {
    if (!_row) {
        if (const auto items = V::SheetData<ItemSheetData>()) _row = items->GetRowData(_key);
    }
    return _row;
}

}  // namespace Lurix

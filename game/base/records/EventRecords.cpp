// The open record's cached table row.
#include "game/base/records/EventRecords.h"

#include "framework/core/V.h"
#include "game/base/tables/Activity_openSheetData.h"

namespace Lurix {

// Links an open record to its table row, given at construction or found later by key. The base is
// initialised first, so the key is read before the move empties the pointer.
MActivityOpenDynamicData::MActivityOpenDynamicData(std::shared_ptr<Activity_openRowData> row)
    : MDynamicData(row ? row->key : 0), _row(std::move(row)) {}

const std::shared_ptr<Activity_openRowData>& MActivityOpenDynamicData::row() {
    if (!_row) {
        if (const auto table = V::SheetData<Activity_openSheetData>()) _row = table->GetRowData(_key, true);
    }
    return _row;
}

}  // namespace Lurix

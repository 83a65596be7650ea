// The Monthly mission event.
#include "game/events/MMonthlyModule.h"

#include "framework/core/V.h"
#include "game/shell/EItem.h"
#include "game/shell/tables/ItemSheetData.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MMonthlyModule, "Lurix.MMonthlyModule")

int32_t MMonthlyModule::maxEnergy() const {
    const auto row = V::SheetData<ItemSheetData>()->GetRowData(static_cast<int32_t>(EItem::ENERGY), true);
    return row ? row->initNum : 0;
}

}  // namespace Lurix

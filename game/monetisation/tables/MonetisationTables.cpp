// Types of the monetisation tables.
#include "game/monetisation/tables/Piggy_bankSheetData.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(Piggy_bankRowData, "Lurix.Piggy_bankRowData")
ENGINE_TYPE_DEFINE(Piggy_bankSheetData, "Lurix.Piggy_bankSheetData")

}  // namespace Lurix

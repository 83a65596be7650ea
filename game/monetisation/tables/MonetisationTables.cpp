// Types of the monetisation tables.
#include "game/monetisation/tables/Piggy_bankSheetData.h"
#include "game/monetisation/tables/ProductSheetData.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(Piggy_bankRowData, "Lurix.Piggy_bankRowData")
ENGINE_TYPE_DEFINE(Piggy_bankSheetData, "Lurix.Piggy_bankSheetData")
ENGINE_TYPE_DEFINE(ProductRowData, "Lurix.ProductRowData")
ENGINE_TYPE_DEFINE(ProductSheetData, "Lurix.ProductSheetData")

}  // namespace Lurix

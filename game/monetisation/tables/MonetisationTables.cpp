// Types of the monetisation tables.
#include "game/base/tables/Piggy_bankSheetData.h"
#include "game/base/tables/ProductSheetData.h"
#include "game/monetisation/tables/Incentive_videoSheetData.h"
#include "game/monetisation/tables/IntestitialSheetData.h"

namespace Lurix {

// Defines the row and sheet types of four tables: rewarded videos, interstitials, piggy bank and
// products. Each table needs both lines, one for its row and one for its sheet. The Facebook_award
// types are defined in Facebook_awardTables.cpp.
ENGINE_TYPE_DEFINE(Incentive_videoRowData, "Lurix.Incentive_videoRowData")
ENGINE_TYPE_DEFINE(Incentive_videoSheetData, "Lurix.Incentive_videoSheetData")
ENGINE_TYPE_DEFINE(IntestitialRowData, "Lurix.IntestitialRowData")
ENGINE_TYPE_DEFINE(IntestitialSheetData, "Lurix.IntestitialSheetData")
ENGINE_TYPE_DEFINE(Piggy_bankRowData, "Lurix.Piggy_bankRowData")
ENGINE_TYPE_DEFINE(Piggy_bankSheetData, "Lurix.Piggy_bankSheetData")
ENGINE_TYPE_DEFINE(ProductRowData, "Lurix.ProductRowData")
ENGINE_TYPE_DEFINE(ProductSheetData, "Lurix.ProductSheetData")

}  // namespace Lurix

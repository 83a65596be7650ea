// Types of the card play tables.
#include "game/play/tables/LayoutSheetData.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(LayoutRowData, "Lurix.LayoutRowData")
ENGINE_TYPE_DEFINE(LayoutSheetData, "Lurix.LayoutSheetData")

}  // namespace Lurix

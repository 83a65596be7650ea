// Types of the card play tables.
#include "game/play/tables/ComboSheetData.h"
#include "game/play/tables/LayoutSheetData.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(LayoutRowData, "Lurix.LayoutRowData")
ENGINE_TYPE_DEFINE(LayoutSheetData, "Lurix.LayoutSheetData")
ENGINE_TYPE_DEFINE(ComboRowData, "Lurix.ComboRowData")
ENGINE_TYPE_DEFINE(ComboSheetData, "Lurix.ComboSheetData")

}  // namespace Lurix

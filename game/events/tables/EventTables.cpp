// Registers the timed features' table and row classes by full name.
#include "game/events/tables/Activity_openSheetData.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(Activity_openRowData, "Lurix.Activity_openRowData")
ENGINE_TYPE_DEFINE(Activity_openSheetData, "Lurix.Activity_openSheetData")

}  // namespace Lurix

// Types of the level tables.
#include "game/base/tables/LevelSheetData.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(LevelRowData, "Lurix.LevelRowData")
ENGINE_TYPE_DEFINE(LevelSheetData, "Lurix.LevelSheetData")

}  // namespace Lurix

// Types of the home tables.
#include "game/home/tables/SceneSheetData.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(SceneRowData, "Lurix.SceneRowData")
ENGINE_TYPE_DEFINE(SceneSheetData, "Lurix.SceneSheetData")

}  // namespace Lurix

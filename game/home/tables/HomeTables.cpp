// Types of the home tables.
#include "game/base/tables/SceneSheetData.h"
#include "game/home/tables/AreaSheetData.h"
#include "game/home/tables/BuildingSheetData.h"
#include "game/home/tables/CropsSheetData.h"
#include "game/home/tables/TaskSheetData.h"
#include "game/home/tables/UpdateSheetData.h"

namespace Lurix {

// Defines the runtime types of the home tables' rows and sheets, each under its own "Lurix." name.
// Each row class is paired with the sheet class that holds it, and the headers only declare them
// through ENGINE_TYPE. The Scene pair is defined here too, though its header lies in the base
// tables.
ENGINE_TYPE_DEFINE(SceneRowData, "Lurix.SceneRowData")
ENGINE_TYPE_DEFINE(SceneSheetData, "Lurix.SceneSheetData")
ENGINE_TYPE_DEFINE(BuildingRowData, "Lurix.BuildingRowData")
ENGINE_TYPE_DEFINE(BuildingSheetData, "Lurix.BuildingSheetData")
ENGINE_TYPE_DEFINE(AreaRowData, "Lurix.AreaRowData")
ENGINE_TYPE_DEFINE(AreaSheetData, "Lurix.AreaSheetData")
ENGINE_TYPE_DEFINE(CropsRowData, "Lurix.CropsRowData")
ENGINE_TYPE_DEFINE(CropsSheetData, "Lurix.CropsSheetData")
ENGINE_TYPE_DEFINE(TaskRowData, "Lurix.TaskRowData")
ENGINE_TYPE_DEFINE(TaskSheetData, "Lurix.TaskSheetData")
ENGINE_TYPE_DEFINE(UpdateRowData, "Lurix.UpdateRowData")
ENGINE_TYPE_DEFINE(UpdateSheetData, "Lurix.UpdateSheetData")

}  // namespace Lurix

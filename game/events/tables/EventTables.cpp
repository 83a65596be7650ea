// Registers the timed features' table and row classes by full name.
#include "game/base/tables/Activity_openSheetData.h"
#include "game/events/tables/FestivalSheetData.h"
#include "game/events/tables/MonthlySheetData.h"

namespace Lurix {

// Pairs the row class and the sheet class of each table with a name string, the "Lurix." prefix
// followed by the class name as spelled in C++. Each entry is the counterpart of an ENGINE_TYPE
// line in the table headers, so a class renamed there has to be renamed here in both the
// identifier and the string. Rows and sheets are separate types and take an entry each. The tables
// that the Monthly header describes as read by nothing are registered like the others, because
// they are still loaded.
ENGINE_TYPE_DEFINE(Activity_openRowData, "Lurix.Activity_openRowData")
ENGINE_TYPE_DEFINE(Activity_openSheetData, "Lurix.Activity_openSheetData")
ENGINE_TYPE_DEFINE(Festival_chapterRowData, "Lurix.Festival_chapterRowData")
ENGINE_TYPE_DEFINE(Festival_chapterSheetData, "Lurix.Festival_chapterSheetData")
ENGINE_TYPE_DEFINE(Festival_missionRowData, "Lurix.Festival_missionRowData")
ENGINE_TYPE_DEFINE(Festival_missionSheetData, "Lurix.Festival_missionSheetData")
ENGINE_TYPE_DEFINE(Festival_shopRowData, "Lurix.Festival_shopRowData")
ENGINE_TYPE_DEFINE(Festival_shopSheetData, "Lurix.Festival_shopSheetData")
ENGINE_TYPE_DEFINE(Monthly_levelchapterRowData, "Lurix.Monthly_levelchapterRowData")
ENGINE_TYPE_DEFINE(Monthly_levelchapterSheetData, "Lurix.Monthly_levelchapterSheetData")
ENGINE_TYPE_DEFINE(Monthly_taskchapterRowData, "Lurix.Monthly_taskchapterRowData")
ENGINE_TYPE_DEFINE(Monthly_taskchapterSheetData, "Lurix.Monthly_taskchapterSheetData")
ENGINE_TYPE_DEFINE(Monthly_missionRowData, "Lurix.Monthly_missionRowData")
ENGINE_TYPE_DEFINE(Monthly_missionSheetData, "Lurix.Monthly_missionSheetData")
ENGINE_TYPE_DEFINE(Monthly_shopRowData, "Lurix.Monthly_shopRowData")
ENGINE_TYPE_DEFINE(Monthly_shopSheetData, "Lurix.Monthly_shopSheetData")
ENGINE_TYPE_DEFINE(Monthly_chapterRowData, "Lurix.Monthly_chapterRowData")
ENGINE_TYPE_DEFINE(Monthly_chapterSheetData, "Lurix.Monthly_chapterSheetData")
ENGINE_TYPE_DEFINE(Monthly_energycontrolRowData, "Lurix.Monthly_energycontrolRowData")
ENGINE_TYPE_DEFINE(Monthly_energycontrolSheetData, "Lurix.Monthly_energycontrolSheetData")
ENGINE_TYPE_DEFINE(Event_easter_eggRowData, "Lurix.Event_easter_eggRowData")
ENGINE_TYPE_DEFINE(Event_easter_eggSheetData, "Lurix.Event_easter_eggSheetData")

}  // namespace Lurix

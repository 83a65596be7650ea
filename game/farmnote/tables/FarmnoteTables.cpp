// Types of the pass's tables.
#include "game/farmnote/tables/FarmnoteSheetData.h"

namespace Lurix {

// Defines the engine types of the five tables, a row class and a sheet class for each, so a new
// table needs two lines here, and each name string repeats its class name after the Lurix prefix.
ENGINE_TYPE_DEFINE(Farmnote_activechallengeRowData, "Lurix.Farmnote_activechallengeRowData")
ENGINE_TYPE_DEFINE(Farmnote_activechallengeSheetData, "Lurix.Farmnote_activechallengeSheetData")
ENGINE_TYPE_DEFINE(Farmnote_dailychallengeRowData, "Lurix.Farmnote_dailychallengeRowData")
ENGINE_TYPE_DEFINE(Farmnote_dailychallengeSheetData, "Lurix.Farmnote_dailychallengeSheetData")
ENGINE_TYPE_DEFINE(Farmnote_missionRowData, "Lurix.Farmnote_missionRowData")
ENGINE_TYPE_DEFINE(Farmnote_missionSheetData, "Lurix.Farmnote_missionSheetData")
ENGINE_TYPE_DEFINE(Farmnote_rewardsRowData, "Lurix.Farmnote_rewardsRowData")
ENGINE_TYPE_DEFINE(Farmnote_rewardsSheetData, "Lurix.Farmnote_rewardsSheetData")
ENGINE_TYPE_DEFINE(Farmnote_perksRowData, "Lurix.Farmnote_perksRowData")
ENGINE_TYPE_DEFINE(Farmnote_perksSheetData, "Lurix.Farmnote_perksSheetData")

}  // namespace Lurix

// The game's config tables (row and table classes) that the shell reads.
#pragma once

#include "game/shell/tables/Adjust_statisticsSheetData.h"
#include "game/shell/tables/ItemSheetData.h"
#include "game/shell/tables/OpenSheetData.h"
#include "game/shell/tables/RateSheetData.h"

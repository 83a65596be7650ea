// The game's config tables (row and table classes) that the shell reads.
#pragma once

#include "game/base/tables/Adjust_statisticsSheetData.h"
#include "game/base/tables/ItemSheetData.h"
#include "game/base/tables/OpenSheetData.h"
#include "game/base/tables/RateSheetData.h"

// framework/data's config tables: rows, tables, the table pool and the framework's own tables.
#pragma once

#include "framework/data/AudioSheetData.h"
#include "framework/data/EffectSheetData.h"
#include "framework/data/TextSheetData.h"
#include "framework/data/VBaseLists.h"
#include "framework/data/VCellText.h"
#include "framework/data/VData.h"
#include "framework/data/VDataDict.h"
#include "framework/data/VRowData.h"
#include "framework/data/VSheetData.h"
#include "framework/data/VSheetDataBase.h"
#include "framework/data/VSheetDataPool.h"

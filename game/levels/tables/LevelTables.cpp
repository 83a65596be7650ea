// Types of the level tables.
#include "game/base/tables/LevelSheetData.h"
#include "game/levels/tables/SegmentSheetData.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(LevelRowData, "Lurix.LevelRowData")
ENGINE_TYPE_DEFINE(LevelSheetData, "Lurix.LevelSheetData")
ENGINE_TYPE_DEFINE(Segment_configRowData, "Lurix.Segment_configRowData")
ENGINE_TYPE_DEFINE(Segment_configSheetData, "Lurix.Segment_configSheetData")
ENGINE_TYPE_DEFINE(Segment_dimensionsRowData, "Lurix.Segment_dimensionsRowData")
ENGINE_TYPE_DEFINE(Segment_dimensionsSheetData, "Lurix.Segment_dimensionsSheetData")
ENGINE_TYPE_DEFINE(AbtestRowData, "Lurix.AbtestRowData")
ENGINE_TYPE_DEFINE(AbtestSheetData, "Lurix.AbtestSheetData")
ENGINE_TYPE_DEFINE(CountryRowData, "Lurix.CountryRowData")
ENGINE_TYPE_DEFINE(CountrySheetData, "Lurix.CountrySheetData")
ENGINE_TYPE_DEFINE(ChannelRowData, "Lurix.ChannelRowData")
ENGINE_TYPE_DEFINE(ChannelSheetData, "Lurix.ChannelSheetData")
ENGINE_TYPE_DEFINE(SegmentRowData, "Lurix.SegmentRowData")
ENGINE_TYPE_DEFINE(SegmentSheetData, "Lurix.SegmentSheetData")

}  // namespace Lurix

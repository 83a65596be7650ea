// Registers the game's table and row classes by full name.
#include "game/base/tables/Adjust_statisticsSheetData.h"
#include "game/base/tables/ComboSheetData.h"
#include "game/base/tables/ItemSheetData.h"
#include "game/base/tables/LayoutSheetData.h"
#include "game/base/tables/OpenSheetData.h"
#include "game/base/tables/RateSheetData.h"
#include "game/base/tables/SegmentSheetData.h"

namespace Lurix {

// Pairs row and table classes with the full names they are registered under, matching the
// ENGINE_TYPE lines inside the class declarations. A table and its row are separate entries,
// because the table class names its row only as a template argument. The name is a string written
// apart from the class token, with a dot where C++ has a double colon: ComboRowData goes in as
// "Lurix.ComboRowData". Renaming a class therefore leaves its string as it was, and the two have
// to be kept in step by hand.
ENGINE_TYPE_DEFINE(ItemRowData, "Lurix.ItemRowData")
ENGINE_TYPE_DEFINE(ItemSheetData, "Lurix.ItemSheetData")
ENGINE_TYPE_DEFINE(OpenRowData, "Lurix.OpenRowData")
ENGINE_TYPE_DEFINE(OpenSheetData, "Lurix.OpenSheetData")
ENGINE_TYPE_DEFINE(RateRowData, "Lurix.RateRowData")
ENGINE_TYPE_DEFINE(RateSheetData, "Lurix.RateSheetData")
ENGINE_TYPE_DEFINE(Adjust_statisticsRowData, "Lurix.Adjust_statisticsRowData")
ENGINE_TYPE_DEFINE(Adjust_statisticsSheetData, "Lurix.Adjust_statisticsSheetData")
ENGINE_TYPE_DEFINE(ComboRowData, "Lurix.ComboRowData")
ENGINE_TYPE_DEFINE(ComboSheetData, "Lurix.ComboSheetData")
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
ENGINE_TYPE_DEFINE(LayoutRowData, "Lurix.LayoutRowData")
ENGINE_TYPE_DEFINE(LayoutSheetData, "Lurix.LayoutSheetData")

}  // namespace Lurix

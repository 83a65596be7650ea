// Registers the framework's own table and row classes by full name.
#include "framework/data/AudioSheetData.h"
#include "framework/data/EffectSheetData.h"
#include "framework/data/TextSheetData.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(TextRowData, "Lurix.TextRowData")
ENGINE_TYPE_DEFINE(TextSheetData, "Lurix.TextSheetData")
ENGINE_TYPE_DEFINE(AudioRowData, "Lurix.AudioRowData")
ENGINE_TYPE_DEFINE(AudioSheetData, "Lurix.AudioSheetData")
ENGINE_TYPE_DEFINE(EffectRowData, "Lurix.EffectRowData")
ENGINE_TYPE_DEFINE(EffectSheetData, "Lurix.EffectSheetData")

}  // namespace Lurix

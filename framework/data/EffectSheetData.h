// The Effect table: timed effects by row id, each naming its template and its timing.
#pragma once

#include <string>

#include "framework/data/VSheetData.h"

namespace Lurix {

class EffectRowData : public VRowData {
    ENGINE_TYPE(EffectRowData, VRowData)

    // Short path of the effect's template in its instance pool.
    std::string resPath;
    float delayTime = 0;
    // Seconds visible before it stops itself; -1 until stopped.
    float lastTime = -1;
    float originTime = 0;

    ENGINE_FIELDS_DERIVED(EffectRowData, VRowData, resPath, delayTime, lastTime, originTime)
};

class EffectSheetData : public VSheetData<EffectRowData> {
    ENGINE_TYPE(EffectSheetData, VSheetData<EffectRowData>)
};

}  // namespace Lurix

// The Audio table: every sound the game plays, by row id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/VSheetData.h"

namespace Lurix {

class AudioRowData : public VRowData {
    ENGINE_TYPE(AudioRowData, VRowData)

    // 1: a pooled sound effect; any other value plays on the single music unit.
    uint8_t soundType = 0;
    // For a sound effect, element 0 is the most units of this row at once.
    std::vector<std::string> typeParams;
    float delayTime = 0;
    float fadeInTime = 0;
    float fadeOutTime = 0;
    float volume = 1;
    // Plays of the clip; negative means 9999.
    int32_t loopCount = 1;
    float interval = 0;
    // Chance out of 10000 that a play request plays.
    int32_t random = 10000;
    // Short path of the clip's bundle.
    std::string path;

    ENGINE_FIELDS_DERIVED(AudioRowData, VRowData, soundType, typeParams, delayTime, fadeInTime, fadeOutTime,
                          volume, loopCount, interval, random, path)
};

class AudioSheetData : public VSheetData<AudioRowData> {
    ENGINE_TYPE(AudioSheetData, VSheetData<AudioRowData>)
};

}  // namespace Lurix

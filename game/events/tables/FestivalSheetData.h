// The Festival event's tables: its chapters (a slice of the Festival ladder and a set of missions
// each, unlocking by time), its missions and its shop.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/data/VSheetData.h"

namespace Lurix {

class Festival_chapterRowData : public VRowData {
    ENGINE_TYPE(Festival_chapterRowData, VRowData)

    // Chapter number, 1-based; chapters are ordered by it.
    int32_t index = 0;
    int32_t title = 0;
    // Text key of the chapter's name.
    int32_t name = 0;
    // Seconds after the start of the period at which the chapter unlocks.
    float delayTime = 0;
    // Keys of the chapter's missions in Festival_mission.
    std::vector<int32_t> mission;
    // Keys of the chapter's levels in "FestivalLevels": their count is the chapter's share of the
    // ladder, membership fixes the board reward.
    std::vector<int32_t> level;
    // Festival items paid per board of a won level of the chapter.
    int32_t rewards = 0;

    ENGINE_FIELDS_DERIVED(Festival_chapterRowData, VRowData, index, title, name, delayTime, mission, level,
                          rewards)
};

class Festival_chapterSheetData : public VSheetData<Festival_chapterRowData> {
    ENGINE_TYPE(Festival_chapterSheetData, VSheetData<Festival_chapterRowData>)
};

// One mission of an event: its kind, the kind's parameters, the reward of a claim and its texts.
// The Monthly event's missions have the same columns.
class Festival_missionRowData : public VRowData {
    ENGINE_TYPE(Festival_missionRowData, VRowData)

    int32_t type = 0;
    std::vector<int32_t> param;
    // [item key, count] paid when the mission is claimed.
    std::vector<int32_t> reward;
    int32_t title = 0;
    // A format text with the placeholders {0} and {1}.
    int32_t desc = 0;

    ENGINE_FIELDS_DERIVED(Festival_missionRowData, VRowData, type, param, reward, title, desc)
};

class Festival_missionSheetData : public VSheetData<Festival_missionRowData> {
    ENGINE_TYPE(Festival_missionSheetData, VSheetData<Festival_missionRowData>)
};

// A row of an event shop: [item key, count] (itemType 1) or [card-back key] (itemType 2), for a
// price of [item key, amount].
class Festival_shopRowData : public VRowData {
    ENGINE_TYPE(Festival_shopRowData, VRowData)

    std::vector<int32_t> item;
    int32_t itemType = 0;
    std::vector<int32_t> needItem;

    ENGINE_FIELDS_DERIVED(Festival_shopRowData, VRowData, item, itemType, needItem)
};

class Festival_shopSheetData : public VSheetData<Festival_shopRowData> {
    ENGINE_TYPE(Festival_shopSheetData, VSheetData<Festival_shopRowData>)
};

}  // namespace Lurix

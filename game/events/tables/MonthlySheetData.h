// The Monthly event's tables: level chapters (the board reward of a slice of the Monthly ladder),
// task chapters (missions unlocking by time), its missions and its shop with a monthly stock, and
// three tables that are shipped and loaded but read by nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/data/VBaseLists.h"
#include "framework/data/VSheetData.h"
#include "game/events/tables/FestivalSheetData.h"

namespace Lurix {

class Monthly_levelchapterRowData : public VRowData {
    ENGINE_TYPE(Monthly_levelchapterRowData, VRowData)

    int32_t index = 0;
    // Text key of the chapter's name.
    int32_t name = 0;
    // Level keys of the chapter, 50000 + ladder position.
    std::vector<int32_t> level;
    // Seeds per board of a won level of the chapter.
    int32_t rewards = 0;

    ENGINE_FIELDS_DERIVED(Monthly_levelchapterRowData, VRowData, index, name, level, rewards)
};
class Monthly_levelchapterSheetData : public VSheetData<Monthly_levelchapterRowData> {
    ENGINE_TYPE(Monthly_levelchapterSheetData, VSheetData<Monthly_levelchapterRowData>)
};

class Monthly_taskchapterRowData : public VRowData {
    ENGINE_TYPE(Monthly_taskchapterRowData, VRowData)

    int32_t index = 0;
    // Seconds after the start of the period at which the chapter unlocks.
    float delayTime = 0;
    // Keys in Monthly_mission.
    std::vector<int32_t> mission;

    ENGINE_FIELDS_DERIVED(Monthly_taskchapterRowData, VRowData, index, delayTime, mission)
};
class Monthly_taskchapterSheetData : public VSheetData<Monthly_taskchapterRowData> {
    ENGINE_TYPE(Monthly_taskchapterSheetData, VSheetData<Monthly_taskchapterRowData>)
};

class Monthly_missionRowData : public VRowData {
    ENGINE_TYPE(Monthly_missionRowData, VRowData)

    int32_t type = 0;
    std::vector<int32_t> param;
    std::vector<int32_t> reward;
    int32_t title = 0;
    int32_t desc = 0;

    ENGINE_FIELDS_DERIVED(Monthly_missionRowData, VRowData, type, param, reward, title, desc)
};
class Monthly_missionSheetData : public VSheetData<Monthly_missionRowData> {
    ENGINE_TYPE(Monthly_missionSheetData, VSheetData<Monthly_missionRowData>)
};

// As a Festival shop row (priced in seeds), plus the ladder position that unlocks it and the
// purchases it allows per month.
class Monthly_shopRowData : public VRowData {
    ENGINE_TYPE(Monthly_shopRowData, VRowData)

    std::vector<int32_t> item;
    int32_t itemType = 0;
    std::vector<int32_t> needItem;
    int32_t unlock = 0;
    int32_t limit = 0;

    ENGINE_FIELDS_DERIVED(Monthly_shopRowData, VRowData, item, itemType, needItem, unlock, limit)
};
class Monthly_shopSheetData : public VSheetData<Monthly_shopRowData> {
    ENGINE_TYPE(Monthly_shopSheetData, VSheetData<Monthly_shopRowData>)
};

// Shipped with the columns of the Festival chapters; nothing reads it.
class Monthly_chapterRowData : public VRowData {
    ENGINE_TYPE(Monthly_chapterRowData, VRowData)

    int32_t index = 0;
    int32_t title = 0;
    int32_t name = 0;
    float delayTime = 0;
    std::vector<int32_t> mission;
    std::vector<int32_t> level;
    int32_t rewards = 0;

    ENGINE_FIELDS_DERIVED(Monthly_chapterRowData, VRowData, index, title, name, delayTime, mission, level,
                          rewards)
};
class Monthly_chapterSheetData : public VSheetData<Monthly_chapterRowData> {
    ENGINE_TYPE(Monthly_chapterSheetData, VSheetData<Monthly_chapterRowData>)
};

// Shipped tuning of energy by play time and progress; nothing reads it.
class Monthly_energycontrolRowData : public VRowData {
    ENGINE_TYPE(Monthly_energycontrolRowData, VRowData)

    int32_t gameTime = 0;
    int32_t levelprogress = 0;
    std::vector<BaseFloatList> energyX;

    ENGINE_FIELDS_DERIVED(Monthly_energycontrolRowData, VRowData, gameTime, levelprogress, energyX)
};
class Monthly_energycontrolSheetData : public VSheetData<Monthly_energycontrolRowData> {
    ENGINE_TYPE(Monthly_energycontrolSheetData, VSheetData<Monthly_energycontrolRowData>)
};

// Shipped; nothing reads it.
class Event_easter_eggRowData : public VRowData {
    ENGINE_TYPE(Event_easter_eggRowData, VRowData)

    int32_t index = 0;
    int32_t name = 0;
    float delayTime = 0;
    std::vector<int32_t> mission;
    std::vector<int32_t> level;

    ENGINE_FIELDS_DERIVED(Event_easter_eggRowData, VRowData, index, name, delayTime, mission, level)
};
class Event_easter_eggSheetData : public VSheetData<Event_easter_eggRowData> {
    ENGINE_TYPE(Event_easter_eggSheetData, VSheetData<Event_easter_eggRowData>)
};

}  // namespace Lurix

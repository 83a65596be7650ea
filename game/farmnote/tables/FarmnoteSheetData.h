// The pass's tables: its chapters of long-running challenges, its daily slots, the challenges
// both draw from, the reward track and the perks its items grant.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/data/VSheetData.h"

namespace Lurix {

// One chapter: unlocked delayTime seconds after the player first met the open pass.
class Farmnote_activechallengeRowData : public VRowData {
    ENGINE_TYPE(Farmnote_activechallengeRowData, VRowData)

    // 1 to N without gaps.
    int32_t index = 0;
    float delayTime = 0;
    // Farmnote_mission keys.
    std::vector<int32_t> mission;

    ENGINE_FIELDS_DERIVED(Farmnote_activechallengeRowData, VRowData, index, delayTime, mission)
};
class Farmnote_activechallengeSheetData : public VSheetData<Farmnote_activechallengeRowData> {
    ENGINE_TYPE(Farmnote_activechallengeSheetData, VSheetData<Farmnote_activechallengeRowData>)
};

// One daily slot: each day draws one of its missions.
class Farmnote_dailychallengeRowData : public VRowData {
    ENGINE_TYPE(Farmnote_dailychallengeRowData, VRowData)

    std::vector<int32_t> mission;

    ENGINE_FIELDS_DERIVED(Farmnote_dailychallengeRowData, VRowData, mission)
};
class Farmnote_dailychallengeSheetData : public VSheetData<Farmnote_dailychallengeRowData> {
    ENGINE_TYPE(Farmnote_dailychallengeSheetData, VSheetData<Farmnote_dailychallengeRowData>)
};

// One challenge, of either set.
class Farmnote_missionRowData : public VRowData {
    ENGINE_TYPE(Farmnote_missionRowData, VRowData)

    // An EZuvuNoteTaskType.
    int32_t type = 0;
    // The type's parameters: [count], [kind or item, count] or the ranks of a run.
    std::vector<int32_t> param;
    // [item, count] paid on claim.
    std::vector<int32_t> reward;
    // Text key of the description; {0} is the count asked for.
    int32_t desc = 0;

    ENGINE_FIELDS_DERIVED(Farmnote_missionRowData, VRowData, type, param, reward, desc)
};
class Farmnote_missionSheetData : public VSheetData<Farmnote_missionRowData> {
    ENGINE_TYPE(Farmnote_missionSheetData, VSheetData<Farmnote_missionRowData>)
};

// One step of the reward track.
class Farmnote_rewardsRowData : public VRowData {
    ENGINE_TYPE(Farmnote_rewardsRowData, VRowData)

    // Water drops needed to reach the step; rising along the track.
    int32_t progress = 0;
    // [item, count]; item 0 means none at this step.
    std::vector<int32_t> freereward;
    std::vector<int32_t> paidreward;

    ENGINE_FIELDS_DERIVED(Farmnote_rewardsRowData, VRowData, progress, freereward, paidreward)
};
class Farmnote_rewardsSheetData : public VSheetData<Farmnote_rewardsRowData> {
    ENGINE_TYPE(Farmnote_rewardsSheetData, VSheetData<Farmnote_rewardsRowData>)
};

// One perk: owning the item needprop takes perknum percent off its value.
class Farmnote_perksRowData : public VRowData {
    ENGINE_TYPE(Farmnote_perksRowData, VRowData)

    int32_t perktype = 0;
    int32_t level = 0;
    int32_t perknum = 0;
    int32_t needprop = 0;

    ENGINE_FIELDS_DERIVED(Farmnote_perksRowData, VRowData, perktype, level, perknum, needprop)
};
class Farmnote_perksSheetData : public VSheetData<Farmnote_perksRowData> {
    ENGINE_TYPE(Farmnote_perksSheetData, VSheetData<Farmnote_perksRowData>)
};

}  // namespace Lurix

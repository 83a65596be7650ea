// Modules of a feature that other features ask without including it: the feature's module derives
// from one of these and is registered as usual, and the one asking finds it by this type. With none
// registered the asker gets null and goes on as it does without the module.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/VModule.h"
#include "game/base/records/FarmnoteRecords.h"

namespace Lurix {

// The lottery wheel's schedule, for the shortage sale that sells its tickets.
class MLotterySchedule : public VModule {
    ENGINE_TYPE(MLotterySchedule, VModule)

    // Unlocked and within its period. A read may start or restart the period (and grant its
    // ticket), so it is asked exactly where the answer is needed.
    virtual bool LotteryIsOpen() = 0;
};

// The ad settings of the player's chosen segment, for the interstitial and video modules.
class MSegmentAds : public VModule {
    ENGINE_TYPE(MSegmentAds, VModule)

    // The Intestitial rows the segment runs, in order; null while no segment row is chosen.
    virtual const std::vector<int32_t>* segmentInterstitialKeys() const = 0;
    // The Incentive_video sheet the segment reads; null while no segment row is chosen.
    virtual const std::string* segmentIncentiveSheet() const = 0;
};

// The pass, for the events that report into its counters and read its perks.
class MNotePass : public VModule {
    ENGINE_TYPE(MNotePass, VModule)

    // Inside the pass's dated window. A read may stamp the first open and reset the counters, so
    // it is asked exactly where the answer is needed.
    virtual bool zuvuNoteIsOpen() = 0;
    // Adds n to the cumulative counter the type feeds while a challenge of that type runs.
    virtual void AddZuvuNoteActiveData(EZuvuNoteTaskDataType type, int32_t n) = 0;
    // The perk share of a perk item (perknum / 100); 0 when no perk names it.
    virtual float GetPerkNum(int32_t needprop) = 0;
};

}  // namespace Lurix

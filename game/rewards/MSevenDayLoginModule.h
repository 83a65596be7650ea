// The seven-day login.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include <cstdint>

#include "framework/core/VModule.h"
#include "game/rewards/RewardRecords.h"

namespace Lurix {

class MSevenDayLoginModule : public VModule {
    ENGINE_TYPE(MSevenDayLoginModule, VModule)

    // Launch step: the seven-day login statuses; the login rewards fill it.
    virtual void initStatusList() {}

    // The feature is unlocked; closed until the login rewards come.
    virtual bool SevenDayLoginIsOpen() { return false; }
    // Whole days since the current cycle began; -1 when it never began.
    virtual int32_t GetDayInterval();
    // The status of day seq (1 to 7) of the cycle; NotAllow outside it or without statuses.
    virtual ESevenDayLogin GetDayStatue(int32_t seq) {
        (void)seq;
        return ESevenDayLogin::NotAllow;
    }
    // Empties the day statuses; the login rewards fill it.
    virtual void ClearDayData() {}
};

}  // namespace Lurix

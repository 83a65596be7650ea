// Local notifications of the harvest and the seven-day login.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MNotificationModule : public VModule {
    ENGINE_TYPE(MNotificationModule, VModule)

    // The feature is unlocked; closed until the notifications come.
    virtual bool NotificationIsOpen() { return false; }
    // Re-schedules the harvest notification.
    virtual void DoredozNotification() {}
    // Re-schedules the seven-day login notification.
    virtual void SevenDayLoginNotification(bool isTodaySigned) { (void)isTodaySigned; }
};

}  // namespace Lurix

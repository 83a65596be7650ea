// Local notifications of the harvest (id 1) and the seven-day login (id 2): daily repeating
// reminders, each cancelled and scheduled anew on every call, honouring the player's switch.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/VModule.h"

namespace Lurix {

class MArchiveModule;

class MNotificationModule : public VModule {
    ENGINE_TYPE(MNotificationModule, VModule)

  public:
    static constexpr int32_t kDoredozId = 1;
    static constexpr int32_t kSevenDayLoginId = 2;
    static constexpr int64_t kIntervalMs = 86'400'000;

    void Initialize() override;

    // The harvest reminder, when a crop has become ready.
    void DoredozNotification();
    // The login reminder; isTodaySigned: today's reward was just taken.
    void SevenDayLoginNotification(bool isTodaySigned);
    void Stop(int32_t id);
    // The notification feature is unlocked (the Open table); the callers ask before scheduling.
    bool NotificationIsOpen() const;

    // Seconds from the time of day given to the harvest reminder (two hours inside the day
    // window, else the next 10:00).
    int64_t DoredozDelaySeconds(int32_t hour, int32_t minute, int32_t second) const;
    // Seconds to the login reminder at the next 10:00 (tomorrow's when today is signed).
    int64_t SevenDayLoginDelaySeconds(bool isTodaySigned, int32_t hour, int32_t minute, int32_t second) const;

  private:
    void Schedule(int32_t id, int64_t delaySeconds, int32_t titleKey, int32_t textKey, const char* bigIcon);

    std::shared_ptr<MArchiveModule> _archive;
    int32_t _begin_hour = 10;
    int32_t _end_hour = 21;
};

}  // namespace Lurix

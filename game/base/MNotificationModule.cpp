// Local notifications of the harvest and the seven-day login.
#include "game/base/MNotificationModule.h"

#include "engine/device/LocalNotifications.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MOpenModule.h"

namespace Lurix {

// Sets two daily repeating reminders, each at a delay worked out from the local time of day. Both
// scheduling calls first cancel their own id and then give up if there is no archive or its
// notification switch is off, so a call made with the switch off leaves nothing pending. The two
// delay methods are plain arithmetic on the clock, and Schedule turns their seconds into
// milliseconds.
ENGINE_TYPE_DEFINE(MNotificationModule, "Lurix.MNotificationModule")

namespace {

constexpr int64_t kDaySeconds = 86400;

int64_t SecondOfDay(int32_t hour, int32_t minute, int32_t second) {
    return int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
}

}  // namespace

void MNotificationModule::Initialize() {
    _archive = V::ArchiveModule<MArchiveModule>();
}

int64_t MNotificationModule::DoredozDelaySeconds(int32_t hour, int32_t minute, int32_t second) const {
    // Both bounds sit two hours early because the hour tested is the present one while the
    // reminder fires 7200 seconds later: a call from 08:00:00 to 18:59:59 lands between 10:00:00
    // and 20:59:59.
    if (hour >= _begin_hour - 2 && hour < _end_hour - 2) return 7200;
    if (hour < _begin_hour - 2) return int64_t{_begin_hour - hour} * 3600 - int64_t{minute} * 60 - second;
    // From 19:00 on the reminder waits for tomorrow's opening hour: at 20:30:00 this gives 86400 -
    // 36000 - 1800 = 48600 seconds, which ends at 10:00.
    return kDaySeconds - int64_t{hour - _begin_hour} * 3600 - int64_t{minute} * 60 - second;
}

int64_t MNotificationModule::SevenDayLoginDelaySeconds(bool isTodaySigned, int32_t hour, int32_t minute,
                                                       int32_t second) const {
    // When today is signed before ten, hour - 10 is negative and adds time: at 09:00:00 the result
    // is 86400 + 3600 = 90000 seconds, tomorrow's 10:00 and not today's.
    if (isTodaySigned || hour >= 10)
        return kDaySeconds - int64_t{hour - 10} * 3600 - int64_t{minute} * 60 - second;
    return int64_t{10 - hour} * 3600 - int64_t{minute} * 60 - second;
}

void MNotificationModule::DoredozNotification() {
    Stop(kDoredozId);
    if (!_archive || !_archive->notificationIsOpen()) return;
    const engine::DateTime now = engine::Clock::LocalNow();
    const int64_t nowSecond = SecondOfDay(now.hour(), now.minute(), now.second());
    // The stored value is the second of the day the last reminder fires at, so it is compared
    // with the second of the day now: a reminder that already fired today is not set again.
    const int64_t last = _archive->lastDoredozNotificationSecond();
    if (last != 0 && last < nowSecond) return;
    const int64_t delay = DoredozDelaySeconds(now.hour(), now.minute(), now.second());
    Schedule(kDoredozId, delay, 500101, 500102, "app_icon");
    // The modulo turns a firing time on the next day back into a second of the day: 73800 + 48600
    // = 122400 is stored as 36000.
    _archive->setLastDoredozNotificationSecond((nowSecond + delay) % kDaySeconds);
}

void MNotificationModule::SevenDayLoginNotification(bool isTodaySigned) {
    Stop(kSevenDayLoginId);
    if (!_archive || !_archive->notificationIsOpen()) return;
    const engine::DateTime now = engine::Clock::LocalNow();
    Schedule(kSevenDayLoginId,
             SevenDayLoginDelaySeconds(isTodaySigned, now.hour(), now.minute(), now.second()), 500201, 500202,
             "");
}

void MNotificationModule::Stop(int32_t id) {
    engine::LocalNotifications::Cancel(id);
}

bool MNotificationModule::NotificationIsOpen() const {
    const auto open = V::Module<MOpenModule>();
    return open && open->IsOpen(EOpenFunc::Notification);
}

void MNotificationModule::Schedule(int32_t id, int64_t delaySeconds, int32_t titleKey, int32_t textKey,
                                   const char* bigIcon) {
    engine::LocalNotifications::SendRepeating(
        id, delaySeconds * 1000, kIntervalMs, VTools::GetLanguageText(titleKey),
        VTools::GetLanguageText(textKey), engine::Color::FromBytes(255, 174, 0, 255), true, true, true,
        bigIcon, "", "default");
}

}  // namespace Lurix

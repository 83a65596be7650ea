// Local notifications kept under the local clock on the desktop.
#include "engine/device/LocalNotifications.h"

#include <algorithm>
#include <utility>

#include "engine/device/DeviceOverlay.h"
#include "engine/device/DeviceRecord.h"
#include "engine/time/Time.h"
#include "engine/world/World.h"

namespace engine {

namespace {

// The service in use and, when it is the desktop's, the same as one: the frame's poll asks for it
// every frame.
struct InUse {
    std::shared_ptr<LocalNotificationService> service;
    DesktopLocalNotifications* desktop = nullptr;

    void Set(std::shared_ptr<LocalNotificationService> next) {
        service = std::move(next);
        desktop = dynamic_cast<DesktopLocalNotifications*>(service.get());
    }
};

InUse& Current() {
    static InUse inUse = [] {
        InUse made;
        made.Set(std::make_shared<DesktopLocalNotifications>());
        return made;
    }();
    return inUse;
}

void PollDesktop() {
    if (auto* desktop = LocalNotifications::desktop()) desktop->Poll();
}

[[maybe_unused]] const bool kPolled = (World::AddFramePoll(2, &PollDesktop), true);

// A message at the top of the screen for a few seconds; taps pass through.
void ShowMessage(const LocalNotification& n) {
    auto* overlay = DeviceOverlay::Open("notification_message", Color::clear());
    if (!overlay) return;
    overlay->AddPanel("frame", {540, 1760}, {1000, 220}, OverlayPalette::paper());
    overlay->AddText("title", {540, 1810}, {940, 70}, n.title, 44, OverlayPalette::ink());
    overlay->AddText("text", {540, 1730}, {940, 110}, n.text, 36, OverlayPalette::ink());
    const float closeAt = Time::unscaledTime() + 4.0f;
    overlay->onFrame = [overlay, closeAt] {
        if (Time::unscaledTime() >= closeAt) overlay->Close();
    };
}

}  // namespace

void DesktopLocalNotifications::SendRepeating(int32_t id, int64_t delayMs, int64_t intervalMs,
                                              const std::string& title, const std::string& text,
                                              const Color& color, bool sound, bool vibrate, bool lights,
                                              const std::string& bigIcon, const std::string& soundName,
                                              const std::string& channel) {
    std::erase_if(pending_, [id](const LocalNotification& n) { return n.id == id; });
    LocalNotification n{
        id,
        Clock::LocalNow().ticks() + std::max<int64_t>(delayMs, 0) * DateTime::TicksPerMillisecond,
        std::max<int64_t>(intervalMs, 0),
        title,
        text,
        color,
        sound,
        vibrate,
        lights,
        bigIcon,
        soundName,
        channel};
    pending_.push_back(n);
    DeviceRecord::Write("notifications", "SendRepeating",
                        {{"id", id},
                         {"delayMs", delayMs},
                         {"intervalMs", intervalMs},
                         {"fireAt", DateTime(n.fireTicks).ToString()},
                         {"title", title},
                         {"text", text},
                         {"color", color.ToHex()},
                         {"sound", sound},
                         {"vibrate", vibrate},
                         {"lights", lights},
                         {"bigIcon", bigIcon},
                         {"soundName", soundName},
                         {"channel", channel}});
}

void DesktopLocalNotifications::Cancel(int32_t id) {
    std::erase_if(pending_, [id](const LocalNotification& n) { return n.id == id; });
    DeviceRecord::Write("notifications", "Cancel", {{"id", id}});
}

const LocalNotification* DesktopLocalNotifications::Find(int32_t id) const {
    for (const auto& n : pending_) {
        if (n.id == id) return &n;
    }
    return nullptr;
}

void DesktopLocalNotifications::Poll() {
    // Asked every frame: with nothing scheduled the clock is not read.
    if (pending_.empty()) return;
    const int64_t now = Clock::LocalNow().ticks();
    std::vector<LocalNotification> fired;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->fireTicks > now) {
            ++it;
            continue;
        }
        fired.push_back(*it);
        if (it->intervalMs <= 0) {
            it = pending_.erase(it);
            continue;
        }
        // A clock moved far ahead fires once, not once per missed interval.
        const int64_t interval = it->intervalMs * DateTime::TicksPerMillisecond;
        it->fireTicks += ((now - it->fireTicks) / interval + 1) * interval;
        ++it;
    }
    for (const auto& n : fired) {
        DeviceRecord::Write("notifications", "Fire", {{"id", n.id}, {"title", n.title}, {"text", n.text}});
        if (onFire) onFire(n);
        if (showMessages) ShowMessage(n);
    }
}

LocalNotificationService& LocalNotifications::service() {
    return *Current().service;
}

void LocalNotifications::SetService(std::shared_ptr<LocalNotificationService> service) {
    Current().Set(service ? std::move(service) : std::make_shared<DesktopLocalNotifications>());
}

DesktopLocalNotifications* LocalNotifications::desktop() {
    return Current().desktop;
}

}  // namespace engine

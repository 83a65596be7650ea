// Local notifications: repeating notifications scheduled and cancelled by id. The default desktop
// service keeps them under the local clock, records every call (DeviceRecord "notifications")
// and, while the game runs, shows a due one as a short message on the overlay.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct LocalNotification {
    int32_t id = 0;
    // Local date-time ticks of the next firing.
    int64_t fireTicks = 0;
    // Milliseconds between firings; 0 fires once.
    int64_t intervalMs = 0;
    std::string title;
    std::string text;
    Color color = Color::white();
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string bigIcon;
    std::string soundName;
    std::string channel = "default";
};

class LocalNotificationService {
  public:
    virtual ~LocalNotificationService() = default;
    // Replaces a notification of the same id.
    virtual void SendRepeating(int32_t id, int64_t delayMs, int64_t intervalMs, const std::string& title,
                               const std::string& text, const Color& color, bool sound, bool vibrate,
                               bool lights, const std::string& bigIcon, const std::string& soundName,
                               const std::string& channel) = 0;
    virtual void Cancel(int32_t id) = 0;
};

// Keeps what is scheduled and fires what falls due when polled.
class DesktopLocalNotifications : public LocalNotificationService {
  public:
    void SendRepeating(int32_t id, int64_t delayMs, int64_t intervalMs, const std::string& title,
                       const std::string& text, const Color& color, bool sound, bool vibrate, bool lights,
                       const std::string& bigIcon, const std::string& soundName,
                       const std::string& channel) override;
    void Cancel(int32_t id) override;

    // In scheduling order.
    const std::vector<LocalNotification>& pending() const { return pending_; }
    const LocalNotification* Find(int32_t id) const;
    // Fires every notification due at the local time now: each is recorded and shown once per
    // poll, then moved on by its interval past now, or dropped when it does not repeat.
    void Poll();
    // Called for each firing (tests); the overlay message is shown as well while a world runs.
    std::function<void(const LocalNotification&)> onFire;
    // Whether a firing opens the overlay message.
    bool showMessages = true;

  private:
    std::vector<LocalNotification> pending_;
};

class LocalNotifications {
  public:
    static LocalNotificationService& service();
    // Null puts a fresh desktop service back.
    static void SetService(std::shared_ptr<LocalNotificationService> service);
    // The desktop service, when that is the one in use.
    static DesktopLocalNotifications* desktop();

    static void SendRepeating(int32_t id, int64_t delayMs, int64_t intervalMs, const std::string& title,
                              const std::string& text, const Color& color, bool sound, bool vibrate,
                              bool lights, const std::string& bigIcon, const std::string& soundName,
                              const std::string& channel) {
        service().SendRepeating(id, delayMs, intervalMs, title, text, color, sound, vibrate, lights, bigIcon,
                                soundName, channel);
    }
    static void Cancel(int32_t id) { service().Cancel(id); }
};

}  // namespace engine

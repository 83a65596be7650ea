// The bridge to the device's own code: static calls to named device classes and calls on the
// current activity (answered by whichever device side is installed), calls posted to the device's
// UI thread, and text messages the device sends back to a named scene object's method, delivered
// on the main thread. Without a device side every call answers nothing at once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

// What answers the game's calls: the desktop stand-in, or a test double.
class DeviceSide {
  public:
    virtual ~DeviceSide() = default;
    // A static method of a device class; nullopt when the class or method is unknown.
    virtual std::optional<Json> CallStatic(const std::string& className, const std::string& method,
                                           const Json& args) = 0;
    // A method of the current activity.
    virtual std::optional<Json> CallActivity(const std::string& method, const Json& args) = 0;
};

class DeviceBridge {
  public:
    // Installs the device side (null: none, every call answers nothing).
    static void SetDeviceSide(std::shared_ptr<DeviceSide> side);
    static const std::shared_ptr<DeviceSide>& deviceSide();
    static bool hasDevice() { return deviceSide() != nullptr; }

    static std::optional<Json> CallStatic(const std::string& className, const std::string& method,
                                          const Json& args = Json::array());
    static std::optional<Json> CallActivity(const std::string& method, const Json& args = Json::array());

    // Runs the call later, as if on the device's UI thread: at the next Poll, in posting order.
    static void RunOnUiThread(std::function<void()> call);

    // The device side's way back: queued, delivered at Poll through SceneObject::SendMessageTo.
    static void SendMessage(std::string objectName, std::string method, std::string argument);

    // Main thread, once a frame: runs the posted UI-thread calls, then delivers the messages.
    static void Poll();
    // Drops everything queued and the device side.
    static void Reset();
};

}  // namespace engine

// The bridge to the device's own code: static calls to named device classes and calls on the
// current activity (answered by whichever device side is installed), calls posted to the device's
// UI thread, and text messages the device sends back to a named scene object's method, delivered
// on the main thread. Without a device side every call answers nothing at once. The device SDK's
// own messages (ad events, purchase results, listener answers) travel a typed queue instead: only
// the installed device side can post to it, and the one receiver gets them on the main thread at
// the next frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

// The kinds of message the device SDK sends back, each with one text.
enum class DeviceMessageKind : uint8_t {
    // One ad event as JSON.
    SdkMessage,
    // "count,result|productId", with the store's order id and signature as further "|" parts.
    PurchaseResult,
    ExitListener,
    GdprListener,
    // "name,amount".
    TaskRewards,
};

const char* DeviceMessageKindName(DeviceMessageKind kind);

struct DeviceMessage {
    DeviceMessageKind kind = DeviceMessageKind::SdkMessage;
    std::string text;
};

// What answers the game's calls: the desktop stand-in, or a test double.
class DeviceSide {
  public:
    virtual ~DeviceSide() = default;
    // A static method of a device class; nullopt when the class or method is unknown.
    virtual std::optional<Json> CallStatic(const std::string& className, const std::string& method,
                                           const Json& args) = 0;
    // A method of the current activity.
    virtual std::optional<Json> CallActivity(const std::string& method, const Json& args) = 0;

  protected:
    // Queues a message for the receiver; dropped unless this side is the installed one.
    void Post(DeviceMessageKind kind, std::string text) const;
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

    using MessageReceiver = std::function<void(const DeviceMessage&)>;
    // The one receiver of the typed messages (null: they are dropped with a log line); it stays
    // through Reset.
    static void SetMessageReceiver(MessageReceiver receiver);

    // Main thread, once a frame: runs the posted UI-thread calls, then delivers the messages; typed
    // messages posted before this poll began are delivered last, so one posted now waits a frame.
    static void Poll();
    // Drops everything queued and the device side.
    static void Reset();

  private:
    friend class DeviceSide;
    static void PostTyped(const DeviceSide* from, DeviceMessage message);
};

}  // namespace engine

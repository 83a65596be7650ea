// Device calls, the UI-thread queue and messages back to scene objects.
#include "engine/device/DeviceBridge.h"

#include <deque>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/world/World.h"

namespace engine {
namespace {

struct Message {
    std::string objectName;
    std::string method;
    std::string argument;
};

struct BridgeState {
    std::shared_ptr<DeviceSide> side;
    // The device side may answer from its own threads; the queues are shared with them.
    std::mutex mutex;
    std::deque<std::function<void()>> uiCalls;
    std::deque<Message> messages;
    std::deque<DeviceMessage> typed;
    DeviceBridge::MessageReceiver receiver;
};

BridgeState& state() {
    static BridgeState s;
    return s;
}

// After the network's poll.
[[maybe_unused]] const bool kPolled = (World::AddFramePoll(1, &DeviceBridge::Poll), true);

}  // namespace

const char* DeviceMessageKindName(DeviceMessageKind kind) {
    switch (kind) {
        case DeviceMessageKind::SdkMessage:
            return "GetSDKMessage";
        case DeviceMessageKind::PurchaseResult:
            return "PlatformCallBack";
        case DeviceMessageKind::ExitListener:
            return "GetExitListenerCallBack";
        case DeviceMessageKind::GdprListener:
            return "GetGDRPListenerCallBack";
        case DeviceMessageKind::TaskRewards:
            return "GetTaskRewardsCallBack";
    }
    return "";
}

void DeviceSide::Post(DeviceMessageKind kind, std::string text) const {
    DeviceBridge::PostTyped(this, {kind, std::move(text)});
}

void DeviceBridge::PostTyped(const DeviceSide* from, DeviceMessage message) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // A side that was replaced or never installed speaks for no device.
    if (from == nullptr || s.side.get() != from) return;
    s.typed.push_back(std::move(message));
}

void DeviceBridge::SetMessageReceiver(MessageReceiver receiver) {
    std::lock_guard lock(state().mutex);
    state().receiver = std::move(receiver);
}

void DeviceBridge::SetDeviceSide(std::shared_ptr<DeviceSide> side) {
    state().side = std::move(side);
}
const std::shared_ptr<DeviceSide>& DeviceBridge::deviceSide() {
    return state().side;
}

std::optional<Json> DeviceBridge::CallStatic(const std::string& className, const std::string& method,
                                             const Json& args) {
    const auto side = state().side;
    return side ? side->CallStatic(className, method, args) : std::nullopt;
}

std::optional<Json> DeviceBridge::CallActivity(const std::string& method, const Json& args) {
    const auto side = state().side;
    return side ? side->CallActivity(method, args) : std::nullopt;
}

void DeviceBridge::RunOnUiThread(std::function<void()> call) {
    if (!call) return;
    std::lock_guard lock(state().mutex);
    state().uiCalls.push_back(std::move(call));
}

void DeviceBridge::SendMessage(std::string objectName, std::string method, std::string argument) {
    std::lock_guard lock(state().mutex);
    state().messages.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void DeviceBridge::Poll() {
    auto& s = state();
    {
        // Most frames bring nothing: then no queues are made to swap with (each makes a block).
        std::lock_guard lock(s.mutex);
        if (s.uiCalls.empty() && s.typed.empty() && s.messages.empty()) return;
    }
    std::deque<std::function<void()>> calls;
    std::deque<DeviceMessage> typed;
    {
        std::lock_guard lock(s.mutex);
        calls.swap(s.uiCalls);
        typed.swap(s.typed);
    }
    for (auto& call : calls) call();
    std::deque<Message> messages;
    {
        std::lock_guard lock(s.mutex);
        messages.swap(s.messages);
    }
    // A message without a receiver is logged by SendMessageTo.
    for (const auto& m : messages) SceneObject::SendMessageTo(m.objectName, m.method, m.argument);
    if (typed.empty()) return;
    MessageReceiver receiver;
    {
        std::lock_guard lock(s.mutex);
        receiver = s.receiver;
    }
    for (const auto& m : typed) {
        if (receiver) {
            receiver(m);
        } else {
            Log::Warning(std::string("DeviceBridge: no receiver for ") + DeviceMessageKindName(m.kind));
        }
    }
}

void DeviceBridge::Reset() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.uiCalls.clear();
    s.messages.clear();
    s.typed.clear();
    s.side.reset();
}

}  // namespace engine

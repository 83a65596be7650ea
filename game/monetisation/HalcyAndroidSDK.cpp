// The device SDK's messages.
#include "game/monetisation/HalcyAndroidSDK.h"

#include <charconv>

#include "framework/core/V.h"
#include "game/monetisation/AndroidPaySDk.h"
#include "game/monetisation/HalcyAdCallBack.h"
#include "game/monetisation/HalcySdk.h"

namespace Lurix {
namespace {

// Receives the device's typed messages, reads their small text formats and passes the results on
// to the ad hub, the purchase bridge, the SDK wrapper or event listeners. Receive picks the
// handler by message kind; text that does not fit its format is dropped before anything is granted
// or raised. A purchase reported as successful must also pass GrantVerified before the panels hear
// of it.
std::optional<int32_t> ReadInt(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be one integer in range: "12" reads as 12, while "12a" stops early, "
    // 3" does not start with a digit, and "99999999999" overflows int32_t; these three give
    // nullopt.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Keeps empty parts and returns at least one: "a||b" gives "a", "", "b", and empty text gives a
// single empty part. Callers can therefore read parts[0] without a check.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

// The receiver holds a bare this, so the object must live as long as messages can arrive. HalcySdk
// makes it through HalcySingleton, which keeps it for the whole process.
HalcyAndroidSDK::HalcyAndroidSDK() {
    engine::DeviceBridge::SetMessageReceiver(
        [this](const engine::DeviceMessage& message) { Receive(message); });
}

void HalcyAndroidSDK::Receive(const engine::DeviceMessage& message) {
    switch (message.kind) {
        case engine::DeviceMessageKind::SdkMessage:
            return GetSDKMessage(message.text);
        case engine::DeviceMessageKind::PurchaseResult:
            return PlatformCallBack(message.text);
        case engine::DeviceMessageKind::ExitListener:
            return GetExitListenerCallBack(message.text);
        case engine::DeviceMessageKind::GdprListener:
            return GetGDRPListenerCallBack(message.text);
        case engine::DeviceMessageKind::TaskRewards:
            return GetTaskRewardsCallBack(message.text);
    }
}

void HalcyAndroidSDK::GetSDKMessage(const std::string& json) {
    HalcyAdCallBack::Dispatch(json);
}

// Just the first comma separates the count. "3,true|p1|o7|s9" gives count 3, result "true",
// product "p1", order "o7" and signature "s9"; "3,false|p1" leaves the last two empty; "3,true"
// has one part and is refused.
std::optional<HalcyAndroidSDK::PurchaseMessage> HalcyAndroidSDK::ParsePurchaseResult(const std::string& msg) {
    const size_t comma = msg.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const auto count = ReadInt(std::string_view(msg).substr(0, comma));
    if (!count) return std::nullopt;
    const std::vector<std::string> parts = Split(msg.substr(comma + 1), '|');
    if (parts.size() < 2) return std::nullopt;
    PurchaseMessage out;
    out.count = *count;
    out.result = parts[0];
    out.productId = parts[1];
    if (parts.size() > 2) out.orderId = parts[2];
    if (parts.size() > 3) out.signature = parts[3];
    return out;
}

void HalcyAndroidSDK::PlatformCallBack(const std::string& msg) {
    if (msg.empty()) {
        V::LogError("PlatformCallBack:   msg == null!!");
        return;
    }
    const auto parsed = ParsePurchaseResult(msg);
    if (!parsed) {
        // Logs the length alone, since the text itself may carry an order id and a signature.
        V::LogError("PlatformCallBack: a purchase result that does not read was dropped (" +
                    std::to_string(msg.size()) + " characters)");
        return;
    }
    AndroidPaySDk& pay = AndroidPaySDk::instance();
    const int32_t key = pay.KeyOf(parsed->productId);
    // Only the exact text "true" counts as success. Any other result makes the purchase bridge
    // forget the product, and the panels are then told that result.
    if (parsed->result == "true") {
        std::string why;
        if (!pay.GrantVerified(parsed->productId, parsed->orderId, parsed->signature, &why)) {
            // Told to nobody: a panel would take it for a purchase made.
            V::LogError("PlatformCallBack: a successful purchase result was refused: " + why);
            return;
        }
    } else {
        pay.Forget(parsed->productId);
    }
    CallBack.Invoke(parsed->result, key);
}

void HalcyAndroidSDK::GetExitListenerCallBack(const std::string& msg) {
    if (msg == "onExit") HalcySingleton<HalcySdk>::Instance().Exit();
    V::Log("退出回调 : " + msg);
}

void HalcyAndroidSDK::GetGDRPListenerCallBack(const std::string& msg) {
    V::Log("欧盟监听回调 : " + msg);
}

// "gold,5" raises the event with "gold" and 5. "gold", "gold,5,1" and "gold,x" are dropped
// silently, as the text needs exactly two parts and an integer second.
void HalcyAndroidSDK::GetTaskRewardsCallBack(const std::string& msg) {
    if (msg.empty()) return;
    const std::vector<std::string> parts = Split(msg, ',');
    if (parts.size() != 2) return;
    const auto amount = ReadInt(parts[1]);
    if (!amount) return;
    HalcyAdCallBack::OnGetTaskRewardsCallBack.Invoke(parts[0], *amount);
}

}  // namespace Lurix

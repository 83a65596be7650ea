// The receiver of the device SDK's messages: ad events (handed to HalcyAdCallBack), purchase
// results (granted through the purchase bridge, then told to the purchase panels through
// CallBack), and the exit, consent and task-reward answers. Messages reach it only through the
// device bridge's typed queue, on the main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/device/DeviceBridge.h"
#include "game/monetisation/HalcySingleton.h"

namespace Lurix {

class HalcyAndroidSDK {
  public:
    // msg: the store's result text, "true" on success; id: the product key, 0 when none matched.
    using dgt_callback = engine::Event<const std::string&, int32_t>;

    // "count,result|productId", and on a success "|orderId|signature" after it.
    struct PurchaseMessage {
        int32_t count = 0;
        std::string result;
        std::string productId;
        std::string orderId;
        std::string signature;
    };

    HalcyAndroidSDK();

    // Told every purchase result after any grant was made. Panels that can buy listen while open.
    dgt_callback CallBack;

    // Nullopt for text without a comma, with a count that is no integer, or without a "|" part.
    static std::optional<PurchaseMessage> ParsePurchaseResult(const std::string& msg);

  private:
    void Receive(const engine::DeviceMessage& message);
    void GetSDKMessage(const std::string& json);
    void PlatformCallBack(const std::string& msg);
    void GetExitListenerCallBack(const std::string& msg);
    void GetGDRPListenerCallBack(const std::string& msg);
    void GetTaskRewardsCallBack(const std::string& msg);
};

}  // namespace Lurix

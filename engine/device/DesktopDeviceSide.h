// The desktop stand-in for the device SDK: answers the SDK agent's static calls and the current
// activity's purchase calls with the desktop services (DesktopAds and DesktopStoreBilling, or
// whatever Ads::current and StoreBilling::current are), and sends their outcomes back the way the
// device does: ad events as JSON messages, purchase results as "count,result|productId|orderId|
// signature" (the order id and the store's signature on successes only), posted to the bridge's
// typed queue. Every call is recorded as a JSON line in device/sdk.jsonl.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/device/Ads.h"
#include "engine/device/DeviceBridge.h"
#include "engine/device/StoreBilling.h"

namespace engine {

class DesktopDeviceSide : public DeviceSide, public std::enable_shared_from_this<DesktopDeviceSide> {
  public:
    // agentClass: the SDK agent's class name that the game calls.
    explicit DesktopDeviceSide(std::string agentClass);
    ~DesktopDeviceSide() override;

    std::optional<Json> CallStatic(const std::string& className, const std::string& method,
                                   const Json& args) override;
    std::optional<Json> CallActivity(const std::string& method, const Json& args) override;

    // What the result texts are: "true" purchased, "cancel" cancelled, "false" failed.
    static std::string ResultText(PurchaseStatus status);

  private:
    void HookAds();
    void HookBilling();
    void Show(AdKind kind, const std::string& page);
    void PostAdEvent(AdKind kind, const std::string& page, const char* event) const;
    void OnPurchase(const PurchaseResult& result);

    std::string agentClass_;
    std::weak_ptr<Ads> ads_;
    Event<AdKind>::Handler onLoaded_;
    Event<AdKind>::Handler onShown_;
    std::weak_ptr<StoreBilling> billing_;
    Event<const PurchaseResult&>::Handler onPurchase_;
    std::string orderPrefix_;
    uint64_t orders_ = 0;
};

}  // namespace engine

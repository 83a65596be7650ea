// The current store-billing service, result messages and their delivery.
#include "engine/device/StoreBilling.h"

#include "engine/core/Fields.h"
#include "engine/device/DesktopStoreBilling.h"
#include "engine/device/DeviceBridge.h"
#include "engine/object/SceneObject.h"

namespace engine {
namespace {

// Keeps the store service in use, turns a PurchaseResult into JSON text and back, and carries
// results to the game. A concrete service calls Deliver, which queues the handover; when that
// runs, onPurchase is raised first and then the named receiver, if there is one, is sent the text
// from ToMessage. FromMessage reads such text back into a result.
std::shared_ptr<StoreBilling>& Current() {
    static std::shared_ptr<StoreBilling> service;
    return service;
}

}  // namespace

const char* PurchaseStatusName(PurchaseStatus status) {
    switch (status) {
        case PurchaseStatus::Purchased:
            return "purchased";
        case PurchaseStatus::Cancelled:
            return "cancelled";
        case PurchaseStatus::Failed:
            return "failed";
    }
    return "";
}

std::string PurchaseResult::ToMessage() const {
    return Json{{"count", count}, {"result", PurchaseStatusName(result)}, {"productId", productId}}.dump();
}

std::optional<PurchaseResult> PurchaseResult::FromMessage(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value, which fails is_object()
    // below and so ends in nullopt.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("count") || !json["count"].is_number_integer() ||
        !json.contains("result") || !json["result"].is_string() || !json.contains("productId") ||
        !json["productId"].is_string()) {
        return std::nullopt;
    }
    PurchaseResult out;
    out.count = json["count"].get<int32_t>();
    out.productId = json["productId"].get<std::string>();
    const std::string name = json["result"].get<std::string>();
    // Matching through PurchaseStatusName keeps both directions on one set of words: "cancelled"
    // gives Cancelled, while "Purchased" with a capital matches none and gives nullopt.
    for (PurchaseStatus s : {PurchaseStatus::Purchased, PurchaseStatus::Cancelled, PurchaseStatus::Failed}) {
        if (name == PurchaseStatusName(s)) {
            out.result = s;
            return out;
        }
    }
    return std::nullopt;
}

void StoreBilling::SetReceiver(std::string objectName, std::string method) {
    receiverObject_ = std::move(objectName);
    receiverMethod_ = std::move(method);
}

void StoreBilling::Deliver(PurchaseResult result) {
    // The weak pointer lets the service go while a result waits; once locked, self keeps it alive
    // through the handlers. A service that no shared pointer owns has an empty weak pointer, so
    // its results are dropped.
    DeviceBridge::RunOnUiThread([this, weak = weak_from_this(), result = std::move(result)] {
        const auto self = weak.lock();
        if (!self) return;
        // A handler may replace this service; nothing of it is read after the event.
        const std::string object = receiverObject_;
        // Read at delivery: a SetReceiver call made after Deliver still redirects a waiting
        // result, but one made by an onPurchase handler does not affect this one.
        const std::string method = receiverMethod_;
        onPurchase.Invoke(result);
        // A receiver that is missing by now is logged by SendMessageTo.
        if (!object.empty()) SceneObject::SendMessageTo(object, method, result.ToMessage());
    });
}

StoreBilling& StoreBilling::current() {
    auto& service = Current();
    if (!service) service = std::make_shared<DesktopStoreBilling>();
    return *service;
}

void StoreBilling::SetCurrent(std::shared_ptr<StoreBilling> service) {
    Current() = std::move(service);
}

}  // namespace engine

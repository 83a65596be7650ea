// The recording store-billing double.
#include "engine/device/RecordingStoreBilling.h"

#include <algorithm>

namespace engine {

void RecordingStoreBilling::Init(const std::vector<std::string>& ids) {
    std::string joined;
    for (const auto& id : ids) joined += (joined.empty() ? "" : ",") + id;
    calls.push_back("Init(" + joined + ")");
    productIds = ids;
    initialized = true;
}

void RecordingStoreBilling::Buy(const std::string& productId) {
    calls.push_back("Buy(" + productId + ")");
    const bool known = std::find(productIds.begin(), productIds.end(), productId) != productIds.end();
    if (!initialized || !known || pending_) return Send(PurchaseStatus::Failed, productId);
    if (scriptedResult) return Send(*scriptedResult, productId);
    pending_ = productId;
}

bool RecordingStoreBilling::Answer(PurchaseStatus status) {
    if (!pending_) return false;
    const std::string productId = std::move(*pending_);
    pending_.reset();
    Send(status, productId);
    return true;
}

void RecordingStoreBilling::Send(PurchaseStatus status, const std::string& productId) {
    Deliver(PurchaseResult{status == PurchaseStatus::Purchased ? 1 : 0, status, productId});
}

}  // namespace engine

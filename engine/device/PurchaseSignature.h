// The store's signature of a purchase record (product id, order id, result): HMAC-SHA256 under the
// store's key, as lower-case hex. The store stand-in signs every result it sends; the game grants
// only a record whose signature checks. The key is a setting: "signing_key" in
// <user data>/billing.json, else one drawn at random for the process, so no outside sender knows it.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct PurchaseRecord {
    std::string productId;
    std::string orderId;
    std::string result;
};

class PurchaseSignature {
  public:
    static std::string Sign(const PurchaseRecord& record);
    // Compared in constant time; an empty signature never checks.
    static bool Verify(const PurchaseRecord& record, std::string_view signature);

    static const std::string& key();
    // Empty: read the setting again at the next use.
    static void SetKey(std::string key);
};

}  // namespace engine

// The store-billing service of the device: initialised with the game's product ids, then one
// product bought at a time. Each result (count bought, result, product id) arrives on the main
// thread at the next device poll, never inside the call: raised on onPurchase and, when a receiver
// is set, sent as a message to that scene object's method. The desktop build uses
// DesktopStoreBilling; tests put a RecordingStoreBilling in its place with SetCurrent.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

enum class PurchaseStatus : uint8_t { Purchased, Cancelled, Failed };

const char* PurchaseStatusName(PurchaseStatus status);

struct PurchaseResult {
    // Units bought: 1 when purchased, else 0.
    int32_t count = 0;
    PurchaseStatus result = PurchaseStatus::Failed;
    std::string productId;

    // The message text: {"count":1,"result":"purchased","productId":"gold_pack"}.
    std::string ToMessage() const;
    // Nullopt when the text is not such a message.
    static std::optional<PurchaseResult> FromMessage(const std::string& text);
    friend bool operator==(const PurchaseResult&, const PurchaseResult&) = default;
};

// Held through a shared pointer (SetCurrent takes one): results due at a later device poll reach
// the service only while someone still holds it.
class StoreBilling : public std::enable_shared_from_this<StoreBilling> {
  public:
    virtual ~StoreBilling() = default;

    virtual void Init(const std::vector<std::string>& productIds) = 0;
    virtual bool isInitialized() const = 0;
    // Buys one unit; an unknown product, a call before Init or during another purchase fails.
    virtual void Buy(const std::string& productId) = 0;

    // The object (found by name or path when the result arrives) and method that receive each
    // result as a message; an empty name sends none.
    void SetReceiver(std::string objectName, std::string method);
    const std::string& receiverObject() const { return receiverObject_; }
    const std::string& receiverMethod() const { return receiverMethod_; }

    Event<const PurchaseResult&> onPurchase;

    // The service in use; a DesktopStoreBilling until one is set.
    static StoreBilling& current();
    // Null puts a fresh desktop service back.
    static void SetCurrent(std::shared_ptr<StoreBilling> service);

  protected:
    // Hands the result over at the next device poll, unless this service is gone by then.
    void Deliver(PurchaseResult result);

  private:
    std::string receiverObject_;
    std::string receiverMethod_;
};

}  // namespace engine

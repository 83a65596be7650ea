// A store-billing double for tests: every call is recorded by name, and a purchase waits until
// the test answers it, or gets a scripted result. Results arrive at the next device poll, like
// those of every billing service.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/device/StoreBilling.h"

namespace engine {

class RecordingStoreBilling : public StoreBilling {
  public:
    void Init(const std::vector<std::string>& productIds) override;
    bool isInitialized() const override { return initialized; }
    void Buy(const std::string& productId) override;

    // Answers the waiting purchase; false when none waits.
    bool Answer(PurchaseStatus status);
    const std::optional<std::string>& pendingProduct() const { return pending_; }

    // "Init(a,b)", "Buy(a)", ... in order.
    std::vector<std::string> calls;
    std::vector<std::string> productIds;
    bool initialized = false;
    // Set: purchases are answered with it at once.
    std::optional<PurchaseStatus> scriptedResult;

  private:
    void Send(PurchaseStatus status, const std::string& productId);

    std::optional<std::string> pending_;
};

}  // namespace engine

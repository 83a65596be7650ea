// The desktop stand-in for store billing: a purchase asks for confirmation in a small overlay
// ("Buy <product id>?" with Buy and Cancel), and the answer is the result. Every call and result
// is appended as one JSON line to device/billing.jsonl under the user data folder. With the "auto"
// setting, or without a world to show the overlay in, a purchase gets the set result without
// asking. Settings: in code, or <user data>/billing.json {"auto", "result"}.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/device/StoreBilling.h"
#include "engine/object/Handle.h"

namespace engine {

class SceneObject;

class DesktopStoreBilling : public StoreBilling {
  public:
    struct Settings {
        bool automatic = false;
        PurchaseStatus automaticResult = PurchaseStatus::Purchased;
    };

    // Reads the settings file at Init.
    DesktopStoreBilling() = default;
    explicit DesktopStoreBilling(Settings settings) : settings_(settings) {}
    ~DesktopStoreBilling() override;

    void Init(const std::vector<std::string>& productIds) override;
    bool isInitialized() const override { return initialized_; }
    void Buy(const std::string& productId) override;

    const std::vector<std::string>& productIds() const { return productIds_; }
    // A confirmation is on screen.
    bool isAsking() const;
    const Settings& settings();

    // <user data>/billing.json and <user data>/device/billing.jsonl.
    static std::string settingsPath();
    static std::string recordPath();

  private:
    void Ask(const std::string& productId);
    void Answer(PurchaseStatus status);
    void Result(PurchaseStatus status, const std::string& productId, const std::string& reason);

    std::optional<Settings> settings_;
    bool initialized_ = false;
    std::vector<std::string> productIds_;
    std::optional<std::string> asking_;
    Handle<SceneObject> overlay_;
};

}  // namespace engine

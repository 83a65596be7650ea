// Desktop store billing: the confirmation overlay and the JSON-lines record.
#include "engine/device/DesktopStoreBilling.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/DeviceOverlay.h"
#include "engine/device/DeviceRecord.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/world/World.h"

namespace engine {
namespace {

constexpr const char* kService = "billing";

DesktopStoreBilling::Settings ReadSettings(const std::string& path) {
    DesktopStoreBilling::Settings settings;
    const auto text = Files::ReadAllText(path);
    if (!text) return settings;
    const Json json = Json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Log::Error("DesktopStoreBilling: " + path + " is not a JSON object");
        return settings;
    }
    settings.automatic = json.value("auto", false);
    const std::string result = json.value("result", std::string("purchased"));
    bool known = false;
    for (PurchaseStatus s : {PurchaseStatus::Purchased, PurchaseStatus::Cancelled, PurchaseStatus::Failed}) {
        if (result == PurchaseStatusName(s)) {
            settings.automaticResult = s;
            known = true;
        }
    }
    if (!known) Log::Error("DesktopStoreBilling: " + path + ": result is purchased, cancelled or failed");
    return settings;
}

}  // namespace

DesktopStoreBilling::~DesktopStoreBilling() {
    if (SceneObject* o = overlay_.get()) {
        if (auto* overlay = o->GetComponent<DeviceOverlay>()) overlay->Close();
    }
}

std::string DesktopStoreBilling::settingsPath() {
    return Application::persistentDataPath() + "/billing.json";
}

std::string DesktopStoreBilling::recordPath() {
    return DeviceRecord::PathOf(kService);
}

const DesktopStoreBilling::Settings& DesktopStoreBilling::settings() {
    if (!settings_) settings_ = ReadSettings(settingsPath());
    return *settings_;
}

void DesktopStoreBilling::Init(const std::vector<std::string>& productIds) {
    DeviceRecord::Write(kService, "Init", {{"products", productIds}});
    settings();
    productIds_ = productIds;
    initialized_ = true;
}

bool DesktopStoreBilling::isAsking() const {
    // An overlay that went with its world leaves nothing to wait for.
    return asking_.has_value() && overlay_.get() != nullptr;
}

void DesktopStoreBilling::Buy(const std::string& productId) {
    DeviceRecord::Write(kService, "Buy", {{"productId", productId}});
    if (asking_ && !isAsking()) asking_.reset();
    if (!initialized_) return Result(PurchaseStatus::Failed, productId, "not initialised");
    if (std::find(productIds_.begin(), productIds_.end(), productId) == productIds_.end()) {
        return Result(PurchaseStatus::Failed, productId, "unknown product");
    }
    if (asking_) return Result(PurchaseStatus::Failed, productId, "another purchase is open");
    if (settings().automatic || World::Current() == nullptr) {
        return Result(settings().automatic ? settings().automaticResult : PurchaseStatus::Purchased,
                      productId, "automatic");
    }
    Ask(productId);
    if (!isAsking()) {
        asking_.reset();
        Result(PurchaseStatus::Failed, productId, "no overlay");
    }
}

void DesktopStoreBilling::Ask(const std::string& productId) {
    DeviceOverlay* overlay = DeviceOverlay::Open(DeviceOverlay::kObjectName, OverlayPalette::dim());
    if (overlay == nullptr) return;
    asking_ = productId;
    overlay_ = overlay->sceneObject();
    overlay->AddPanel("panel", {0, 0}, {880, 560}, OverlayPalette::cream());
    overlay->AddText("title", {0, 150}, {820, 120}, "Buy " + productId + "?", 60, OverlayPalette::ink());
    overlay->AddText("note", {0, 40}, {820, 70}, "Desktop purchase: nothing is charged", 38,
                     OverlayPalette::gray());
    overlay->AddButton("buy", {-200, -150}, {340, 130}, "Buy", OverlayPalette::green(),
                       [this] { Answer(PurchaseStatus::Purchased); });
    overlay->AddButton("cancel", {200, -150}, {340, 130}, "Cancel", OverlayPalette::red(),
                       [this] { Answer(PurchaseStatus::Cancelled); });
}

void DesktopStoreBilling::Answer(PurchaseStatus status) {
    if (!asking_) return;
    const std::string productId = std::move(*asking_);
    asking_.reset();
    if (SceneObject* o = overlay_.get()) {
        if (auto* overlay = o->GetComponent<DeviceOverlay>()) overlay->Close();
    }
    overlay_.reset();
    Result(status, productId, "answered");
}

void DesktopStoreBilling::Result(PurchaseStatus status, const std::string& productId,
                                 const std::string& reason) {
    PurchaseResult result;
    result.count = status == PurchaseStatus::Purchased ? 1 : 0;
    result.result = status;
    result.productId = productId;
    DeviceRecord::Write(kService, "Result",
                        {{"count", result.count},
                         {"result", PurchaseStatusName(status)},
                         {"productId", productId},
                         {"reason", reason}});
    Deliver(std::move(result));
}

}  // namespace engine

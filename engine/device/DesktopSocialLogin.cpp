// Desktop social login: the sign-in overlay, the account from a setting, the calls recorded as
// JSON lines.
#include "engine/device/DesktopSocialLogin.h"

#include <cstdint>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/DeviceOverlay.h"
#include "engine/device/DeviceRecord.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"

namespace engine {
namespace {

constexpr const char* kService = "social_login";

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// FNV-1a, 64 bits: stable across runs and builds, unlike std::hash.
std::string Hex64(const std::string& text) {
    uint64_t h = 14695981039346656037ull;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

}  // namespace

DesktopSocialLogin::~DesktopSocialLogin() {
    CloseOverlay();
}

std::string DesktopSocialLogin::settingsPath() {
    return Application::persistentDataPath() + "/social_login.json";
}

std::string DesktopSocialLogin::recordPath() {
    return DeviceRecord::PathOf(kService);
}

std::string DesktopSocialLogin::DerivedId(const std::string& name) {
    return "desktop-" + Hex64(Trimmed(name));
}

void DesktopSocialLogin::Init() {
    if (initialized_) return;
    initialized_ = true;
    if (!account_) {
        account_ = Account{};
        if (const auto text = Files::ReadAllText(settingsPath())) {
            const auto json = nlohmann::json::parse(*text, nullptr, false);
            if (json.is_object()) {
                account_->id = json.value("id", "");
                account_->name = json.value("name", "");
                account_->token = json.value("token", "");
                automatic_ = json.value("auto", false);
            } else {
                Log::Error("DesktopSocialLogin: " + settingsPath() + " is not a JSON object");
            }
        }
    }
    DeviceRecord::Write(kService, "Init");
}

void DesktopSocialLogin::Login(LoginCallback done) {
    if (initialized_ && !automatic_ && World::Current() != nullptr) {
        // Callbacks of a question whose overlay went with an older world are dropped.
        if (!isAsking()) waiting_.clear();
        if (done) waiting_.push_back(std::move(done));
        if (!isAsking()) Ask();
        if (isAsking()) return;
        // No overlay after all: answer as the silent login would.
        auto waiting = std::move(waiting_);
        waiting_.clear();
        loggedIn_ = account_ && !account_->id.empty();
        DeviceRecord::Write(kService, "Login", {{"ok", loggedIn_}, {"id", accountId()}});
        for (auto& callback : waiting) callback(loggedIn_);
        return;
    }
    loggedIn_ = initialized_ && account_ && !account_->id.empty();
    DeviceRecord::Write(kService, "Login", {{"ok", loggedIn_}, {"id", accountId()}});
    if (done) done(loggedIn_);
}

bool DesktopSocialLogin::isAsking() const {
    return overlay_.get() != nullptr;
}

void DesktopSocialLogin::Ask() {
    DeviceOverlay* overlay = DeviceOverlay::Open(DeviceOverlay::kObjectName, OverlayPalette::dim());
    if (overlay == nullptr) return;
    overlay_ = overlay->sceneObject();
    typed_ = account_ && !account_->name.empty() ? account_->name : "Player";
    DeviceRecord::Write(kService, "Ask", {{"name", typed_}});

    overlay->AddPanel("panel", {0, 0}, {880, 660}, OverlayPalette::cream());
    overlay->AddText("title", {0, 230}, {820, 110}, "Sign in", 70, OverlayPalette::ink());
    overlay->AddText("hint", {0, 130}, {820, 60}, "Account name (type to change)", 36,
                     OverlayPalette::gray());
    overlay->AddPanel("name_frame", {0, 20}, {768, 128}, OverlayPalette::line());
    overlay->AddPanel("name_box", {0, 20}, {760, 120}, OverlayPalette::paper());
    Text* name = overlay->AddText("name", {0, 20}, {720, 120}, typed_, 60, OverlayPalette::ink());
    Button* ok = overlay->AddButton("ok", {-200, -200}, {340, 130}, "OK", OverlayPalette::green(),
                                    [this] { Answer(true); });
    overlay->AddButton("cancel", {200, -200}, {340, 130}, "Cancel", OverlayPalette::red(),
                       [this] { Answer(false); });

    Handle<Text> nameHandle(name);
    Handle<Button> okHandle(ok);
    overlay->onFrame = [this, nameHandle, okHandle] {
        Input::ApplyTextEdits(typed_, kMaxNameCharacters);
        if (Text* t = nameHandle.get()) t->setText(typed_);
        // No empty account names.
        if (Button* b = okHandle.get()) b->setInteractable(!Trimmed(typed_).empty());
    };
}

void DesktopSocialLogin::Answer(bool ok) {
    const std::string name = Trimmed(typed_);
    if (ok && name.empty()) return;
    CloseOverlay();
    if (ok) {
        if (!account_) account_ = Account{};
        account_->name = name;
        if (account_->id.empty()) account_->id = DerivedId(name);
        // A stand-in token, stable for the account, for services that want one.
        if (account_->token.empty()) account_->token = "desktop-token-" + Hex64("token:" + account_->id);
    }
    loggedIn_ = ok;
    DeviceRecord::Write(
        kService, "Login",
        {{"ok", ok}, {"id", accountId()}, {"name", accountName()}, {"answer", ok ? "ok" : "cancel"}});
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& callback : waiting) callback(ok);
}

void DesktopSocialLogin::CloseOverlay() {
    if (SceneObject* o = overlay_.get()) {
        if (auto* overlay = o->GetComponent<DeviceOverlay>()) overlay->Close();
    }
    overlay_.reset();
}

void DesktopSocialLogin::Logout() {
    // A logout while asking ends the question as a refusal.
    if (isAsking()) Answer(false);
    loggedIn_ = false;
    DeviceRecord::Write(kService, "Logout");
}

void DesktopSocialLogin::SetTrackingEnabled(bool enabled) {
    tracking_ = enabled;
    DeviceRecord::Write(kService, "SetTrackingEnabled", {{"enabled", enabled}});
}

}  // namespace engine

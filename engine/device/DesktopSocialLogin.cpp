// Desktop social login: the account from a setting, the calls recorded as JSON lines.
#include "engine/device/DesktopSocialLogin.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/DeviceRecord.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace engine {

std::string DesktopSocialLogin::settingsPath() {
    return Application::persistentDataPath() + "/social_login.json";
}

std::string DesktopSocialLogin::recordPath() { return DeviceRecord::PathOf("social_login"); }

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
            } else {
                Log::Error("DesktopSocialLogin: " + settingsPath() + " is not a JSON object");
            }
        }
    }
    DeviceRecord::Write("social_login", "Init");
}

void DesktopSocialLogin::Login(LoginCallback done) {
    loggedIn_ = initialized_ && account_ && !account_->id.empty();
    DeviceRecord::Write("social_login", "Login", {{"ok", loggedIn_}, {"id", accountId()}});
    if (done) done(loggedIn_);
}

void DesktopSocialLogin::Logout() {
    loggedIn_ = false;
    DeviceRecord::Write("social_login", "Logout");
}

void DesktopSocialLogin::SetTrackingEnabled(bool enabled) {
    tracking_ = enabled;
    DeviceRecord::Write("social_login", "SetTrackingEnabled", {{"enabled", enabled}});
}

}  // namespace engine

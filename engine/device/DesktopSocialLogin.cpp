// Desktop social login: the account from a setting, the calls recorded as JSON lines.
#include "engine/device/DesktopSocialLogin.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace engine {

std::string DesktopSocialLogin::settingsPath() {
    return Application::persistentDataPath() + "/social_login.json";
}

std::string DesktopSocialLogin::recordPath() {
    return Application::persistentDataPath() + "/device/social_login.jsonl";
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
            } else {
                Log::Error("DesktopSocialLogin: " + settingsPath() + " is not a JSON object");
            }
        }
    }
    Record(nlohmann::json{{"call", "Init"}}.dump());
}

void DesktopSocialLogin::Login(LoginCallback done) {
    loggedIn_ = initialized_ && account_ && !account_->id.empty();
    Record(nlohmann::json{{"call", "Login"}, {"ok", loggedIn_}, {"id", accountId()}}.dump());
    if (done) done(loggedIn_);
}

void DesktopSocialLogin::Logout() {
    loggedIn_ = false;
    Record(nlohmann::json{{"call", "Logout"}}.dump());
}

void DesktopSocialLogin::SetTrackingEnabled(bool enabled) {
    tracking_ = enabled;
    Record(nlohmann::json{{"call", "SetTrackingEnabled"}, {"enabled", enabled}}.dump());
}

void DesktopSocialLogin::Record(const std::string& jsonLine) const {
    const std::string path = recordPath();
    Files::CreateDirectories(Application::persistentDataPath() + "/device");
    std::ofstream out(path, std::ios::app);
    if (out) out << jsonLine << '\n';
}

}  // namespace engine

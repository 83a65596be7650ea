// The desktop stand-in for social login: the account comes from a setting (given in code, or the
// JSON file social_login.json under the user data folder: {"id", "name", "token"}), and every call
// it gets is appended as one JSON line to device/social_login.jsonl under the user data folder,
// so a tester can see what the game asked. Tokens never reach that record.
#pragma once

#include <optional>
#include <string>

#include "engine/device/SocialLogin.h"

namespace engine {

class DesktopSocialLogin : public SocialLogin {
  public:
    struct Account {
        std::string id;
        std::string name;
        std::string token;
    };

    // Reads the account from the settings file at Init.
    DesktopSocialLogin() = default;
    // Uses this account; an empty id means no account can sign in.
    explicit DesktopSocialLogin(Account account) : account_(std::move(account)) {}

    void Init() override;
    bool isInitialized() const override { return initialized_; }
    void Login(LoginCallback done) override;
    void Logout() override;
    bool isLoggedIn() const override { return loggedIn_; }
    std::string accountId() const override { return loggedIn_ ? account_->id : std::string(); }
    std::string accountName() const override { return loggedIn_ ? account_->name : std::string(); }
    std::string accessToken() const override { return loggedIn_ ? account_->token : std::string(); }
    void SetTrackingEnabled(bool enabled) override;
    bool trackingEnabled() const override { return tracking_; }

    // <user data>/social_login.json and <user data>/device/social_login.jsonl.
    static std::string settingsPath();
    static std::string recordPath();

  private:

    std::optional<Account> account_;
    bool initialized_ = false;
    bool loggedIn_ = false;
    bool tracking_ = false;
};

}  // namespace engine

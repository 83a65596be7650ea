// The desktop stand-in for social login. A login asks for the account name in a small sign-in
// overlay (the field prefilled from the setting, else "Player", edited by typing; OK signs in with
// that name, Cancel fails the login). The account comes from a setting (given in code, or the JSON
// file social_login.json under the user data folder: {"id", "name", "token", "auto"}); without an
// id in it the id is derived from the name, the same name giving the same id. With "auto", or
// without a world to show the overlay in, a login answers at once without asking: it succeeds
// when the setting has an id. Every call it gets is appended as one JSON line to
// device/social_login.jsonl under the user data folder, so a tester can see what the game asked.
// Tokens never reach that record or the log.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/SocialLogin.h"
#include "engine/object/Handle.h"

namespace engine {

class SceneObject;

class DesktopSocialLogin : public SocialLogin {
  public:
    struct Account {
        std::string id;
        std::string name;
        std::string token;
    };

    static constexpr size_t kMaxNameCharacters = 24;

    // Reads the account from the settings file at Init.
    DesktopSocialLogin() = default;
    // Uses this account; automatic: never asks (then an empty id means no account can sign in).
    explicit DesktopSocialLogin(Account account, bool automatic = false)
        : account_(std::move(account)), automatic_(automatic) {}
    ~DesktopSocialLogin() override;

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

    // The sign-in overlay is on screen.
    bool isAsking() const;
    // The id a name signs in with when the setting gives none.
    static std::string DerivedId(const std::string& name);

    // <user data>/social_login.json and <user data>/device/social_login.jsonl.
    static std::string settingsPath();
    static std::string recordPath();

  private:
    void Ask();
    void Answer(bool ok);
    void CloseOverlay();

    std::optional<Account> account_;
    bool automatic_ = false;
    bool initialized_ = false;
    bool loggedIn_ = false;
    bool tracking_ = false;
    // Everyone who asked while the overlay is open gets its answer.
    std::vector<LoginCallback> waiting_;
    Handle<SceneObject> overlay_;
    std::string typed_;
};

}  // namespace engine

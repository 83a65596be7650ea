// A sign-in stand-in whose answers are scripted: each login takes the next reply of its script,
// ok (the account signs in), cancelled, error, or silence (no answer at all, as a service that
// never calls back; Release answers the silent logins later). With the script used up a login
// succeeds. Account requests answer at once from the signed-in account. For tests and scripted
// runs that must reach every road of a sign-in, the time-out included.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/SocialLogin.h"

namespace engine {

class ScriptedSocialLogin : public SocialLogin {
  public:
    enum class Reply { Ok, Cancelled, Error, Silence };
    struct Account {
        std::string id;
        std::string name;
        std::string token;
    };

    explicit ScriptedSocialLogin(Account account) : account_(std::move(account)) {}

    // "ok", "cancelled", "error" or "silence".
    static std::optional<Reply> ParseReply(std::string_view text);

    // Appends replies to the script.
    void Script(std::vector<Reply> replies);
    // Answers the logins that got silence with this reply (silence again keeps them waiting).
    void Release(Reply reply);
    // Another account for the next logins (the one signed in stays until then).
    void SetAccount(Account account) { account_ = std::move(account); }

    void Init() override { initialized_ = true; }
    bool isInitialized() const override { return initialized_; }
    void Login(LoginCallback done) override;
    void LoginWithReadPermissions(const std::vector<std::string>& permissions, AnswerCallback done) override;
    void Logout() override;
    bool isLoggedIn() const override { return signedIn_.has_value(); }
    std::string accountId() const override { return signedIn_ ? signedIn_->id : std::string(); }
    std::string accountName() const override { return signedIn_ ? signedIn_->name : std::string(); }
    std::string accessToken() const override { return signedIn_ ? signedIn_->token : std::string(); }
    void SetTrackingEnabled(bool enabled) override { tracking_ = enabled; }
    bool trackingEnabled() const override { return tracking_; }

    size_t silentCount() const { return silent_.size(); }
    int loginCount() const { return logins_; }
    int logoutCount() const { return logouts_; }
    // The permissions the last login asked for.
    const std::vector<std::string>& lastPermissions() const { return permissions_; }

  private:
    void Respond(Reply reply, const AnswerCallback& done);

    Account account_;
    std::optional<Account> signedIn_;
    std::deque<Reply> script_;
    std::vector<AnswerCallback> silent_;
    std::vector<std::string> permissions_;
    bool initialized_ = false;
    bool tracking_ = false;
    int logins_ = 0;
    int logouts_ = 0;
};

}  // namespace engine

// A social-login double for tests: the account is whatever the test sets, logins succeed when an
// account is set, and every call is recorded by name. Install() makes it the current service for
// the life of the object.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/device/SocialLogin.h"

namespace testing_support {

class RecordingSocialLogin : public engine::SocialLogin {
  public:
    void Init() override;
    bool isInitialized() const override { return initialized; }
    void Login(LoginCallback done) override;
    void Logout() override;
    bool isLoggedIn() const override { return loggedIn; }
    std::string accountId() const override { return loggedIn ? id : std::string(); }
    std::string accountName() const override { return loggedIn ? name : std::string(); }
    std::string accessToken() const override { return loggedIn ? token : std::string(); }
    void SetTrackingEnabled(bool enabled) override;
    bool trackingEnabled() const override { return tracking; }

    // Signs the account in at once, without a Login call.
    void SignIn(std::string accountId, std::string accountToken, std::string accountName = "Tester");

    std::string id;
    std::string name;
    std::string token;
    bool initialized = false;
    bool loggedIn = false;
    bool tracking = false;
    // "Init", "Login", "Logout", "SetTrackingEnabled(true)", ... in order.
    std::vector<std::string> calls;
};

// Puts a RecordingSocialLogin in place for a scope, then a fresh desktop service back.
class SocialLoginScope {
  public:
    SocialLoginScope();
    ~SocialLoginScope();
    SocialLoginScope(const SocialLoginScope&) = delete;
    SocialLoginScope& operator=(const SocialLoginScope&) = delete;

    RecordingSocialLogin& login() { return *login_; }

  private:
    std::shared_ptr<RecordingSocialLogin> login_;
};

}  // namespace testing_support

// The social-login service of the device: initialised once per process, then a login that gives
// the account's id, display name and access token, and the user's tracking consent. The desktop
// build uses DesktopSocialLogin; tests put a double in its place with SetCurrent.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class SocialLogin {
  public:
    using LoginCallback = std::function<void(bool ok)>;

    virtual ~SocialLogin() = default;

    // Only the first call does anything; later ones are ignored.
    virtual void Init() = 0;
    virtual bool isInitialized() const = 0;

    // Signs in; the callback (may be empty) gets whether an account is now signed in.
    virtual void Login(LoginCallback done) = 0;
    virtual void Logout() = 0;
    virtual bool isLoggedIn() const = 0;

    // Empty while no account is signed in.
    virtual std::string accountId() const = 0;
    virtual std::string accountName() const = 0;
    // The bearer token the maker's services check against the account. Never log or store it.
    virtual std::string accessToken() const = 0;

    virtual void SetTrackingEnabled(bool enabled) = 0;
    virtual bool trackingEnabled() const = 0;

    // The service in use; a DesktopSocialLogin until one is set.
    static SocialLogin& current();
    // Null puts a fresh desktop service back.
    static void SetCurrent(std::shared_ptr<SocialLogin> service);
};

}  // namespace engine

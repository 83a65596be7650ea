// The social-login service of the device: initialised once per process, then a login that gives
// the account's id, display name and access token, and the user's tracking consent. The desktop
// build uses DesktopSocialLogin; tests put a double in its place with SetCurrent.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SocialLogin {
  public:
    using LoginCallback = std::function<void(bool ok)>;

    // What the service answers a login or an account request: a failure has an error text or is
    // cancelled; a success has the raw result text (JSON) and its top-level entries as text.
    struct Answer {
        std::string error;
        bool cancelled = false;
        std::string raw;
        std::map<std::string, std::string> entries;

        bool succeeded() const { return error.empty() && !cancelled && !raw.empty(); }
        // The entry's text; empty when it has none.
        std::string Entry(const std::string& name) const;
    };
    using AnswerCallback = std::function<void(const Answer&)>;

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

    // Initialises, then tells done (may be empty) once that has completed. By default Init at once.
    virtual void InitThen(std::function<void()> done);
    // Signs in asking for the read permissions; done gets the answer with the entry "user_id". By
    // default Login, a refusal read as cancelled.
    virtual void LoginWithReadPermissions(const std::vector<std::string>& permissions, AnswerCallback done);
    // A read request on the signed-in account (such as "me?fields=id,name"); done gets the
    // entries "id" and "name". By default answered at once from the account.
    virtual void GraphGet(const std::string& path, AnswerCallback done);

    virtual void SetTrackingEnabled(bool enabled) = 0;
    virtual bool trackingEnabled() const = 0;

    // The service in use; a DesktopSocialLogin until one is set.
    static SocialLogin& current();
    // Null puts a fresh desktop service back.
    static void SetCurrent(std::shared_ptr<SocialLogin> service);
};

}  // namespace engine

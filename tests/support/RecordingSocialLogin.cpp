// Recording social-login double.
#include "tests/support/RecordingSocialLogin.h"

namespace testing_support {

// Plays a login service from plain fields that the test can read and set: service calls are logged
// by name and take effect at once, and a scope object installs the double as the current service.
void RecordingSocialLogin::Init() {
    calls.push_back("Init");
    initialized = true;
}

void RecordingSocialLogin::Login(LoginCallback done) {
    calls.push_back("Login");
    // Init need not come first. The state is set before done runs, and done runs before Login
    // returns.
    loggedIn = !id.empty();
    if (done) done(loggedIn);
}

void RecordingSocialLogin::Logout() {
    calls.push_back("Logout");
    // The id stays, so a later Login succeeds again.
    loggedIn = false;
}

void RecordingSocialLogin::SetTrackingEnabled(bool enabled) {
    calls.push_back(std::string("SetTrackingEnabled(") + (enabled ? "true" : "false") + ")");
    tracking = enabled;
}

void RecordingSocialLogin::SignIn(std::string accountId, std::string accountToken, std::string accountName) {
    id = std::move(accountId);
    token = std::move(accountToken);
    name = std::move(accountName);
    initialized = true;
    loggedIn = true;
}

SocialLoginScope::SocialLoginScope() : login_(std::make_shared<RecordingSocialLogin>()) {
    engine::SocialLogin::SetCurrent(login_);
}

SocialLoginScope::~SocialLoginScope() {
    engine::SocialLogin::SetCurrent(nullptr);
}

}  // namespace testing_support

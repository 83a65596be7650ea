// The current social-login service.
#include "engine/device/SocialLogin.h"

#include <nlohmann/json.hpp>

#include "engine/device/DesktopSocialLogin.h"

namespace engine {
namespace {

// Holds the one service that current() hands out and supplies the default forms of calls a
// concrete service need not override. Those defaults rest on Init, Login and the account getters,
// and turn the outcome into an Answer. The static inside the function is constructed on first use.
std::shared_ptr<SocialLogin>& Current() {
    static std::shared_ptr<SocialLogin> service;
    return service;
}

// An answer carrying these entries, its raw text their JSON object.
SocialLogin::Answer Succeeded(const std::map<std::string, std::string>& entries) {
    SocialLogin::Answer answer;
    answer.entries = entries;
    // Filling raw is what lets succeeded() be true, since it asks for raw text besides no error
    // and no cancel.
    answer.raw = nlohmann::json(entries).dump();
    return answer;
}

}  // namespace

std::string SocialLogin::Answer::Entry(const std::string& name) const {
    const auto found = entries.find(name);
    return found == entries.end() ? std::string() : found->second;
}

void SocialLogin::InitThen(std::function<void()> done) {
    Init();
    if (done) done();
}

void SocialLogin::LoginWithReadPermissions(const std::vector<std::string>& permissions, AnswerCallback done) {
    (void)permissions;
    Login([this, done = std::move(done)](bool ok) {
        Answer answer;
        if (ok) {
            // The id is read inside the callback, because an account is signed in only once Login
            // has reported success.
            answer = Succeeded({{"user_id", accountId()}});
        } else {
            answer.cancelled = true;
        }
        if (done) done(answer);
    });
}

void SocialLogin::GraphGet(const std::string& path, AnswerCallback done) {
    (void)path;
    Answer answer;
    if (isLoggedIn()) {
        answer = Succeeded({{"id", accountId()}, {"name", accountName()}});
    } else {
        answer.error = "no account is signed in";
    }
    if (done) done(answer);
}

SocialLogin& SocialLogin::current() {
    auto& service = Current();
    // Also reached after SetCurrent(nullptr): the fresh service is made at the next call here, not
    // in SetCurrent.
    if (!service) service = std::make_shared<DesktopSocialLogin>();
    return *service;
}

void SocialLogin::SetCurrent(std::shared_ptr<SocialLogin> service) {
    Current() = std::move(service);
}

}  // namespace engine

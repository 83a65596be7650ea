// The scripted sign-in stand-in.
#include "engine/device/ScriptedSocialLogin.h"

#include <nlohmann/json.hpp>

namespace engine {

std::optional<ScriptedSocialLogin::Reply> ScriptedSocialLogin::ParseReply(std::string_view text) {
    if (text == "ok") return Reply::Ok;
    if (text == "cancelled") return Reply::Cancelled;
    if (text == "error") return Reply::Error;
    if (text == "silence") return Reply::Silence;
    return std::nullopt;
}

void ScriptedSocialLogin::Script(std::vector<Reply> replies) {
    script_.insert(script_.end(), replies.begin(), replies.end());
}

void ScriptedSocialLogin::Release(Reply reply) {
    if (reply == Reply::Silence) return;
    // A callback may log in again, which may fall silent again: those wait for the next release.
    auto waiting = std::move(silent_);
    silent_.clear();
    for (const auto& done : waiting) Respond(reply, done);
}

void ScriptedSocialLogin::Login(LoginCallback done) {
    LoginWithReadPermissions({}, [done = std::move(done)](const SocialLogin::Answer& answer) {
        if (done) done(answer.succeeded());
    });
}

void ScriptedSocialLogin::LoginWithReadPermissions(const std::vector<std::string>& permissions,
                                                   AnswerCallback done) {
    ++logins_;
    permissions_ = permissions;
    Reply reply = Reply::Ok;
    if (!script_.empty()) {
        reply = script_.front();
        script_.pop_front();
    }
    if (reply == Reply::Silence) {
        silent_.push_back(std::move(done));
        return;
    }
    Respond(reply, done);
}

void ScriptedSocialLogin::Respond(Reply reply, const AnswerCallback& done) {
    SocialLogin::Answer answer;
    switch (reply) {
        case Reply::Ok:
            signedIn_ = account_;
            answer.entries = {{"user_id", account_.id}};
            answer.raw = nlohmann::json(answer.entries).dump();
            break;
        case Reply::Cancelled:
            answer.cancelled = true;
            break;
        case Reply::Error:
        case Reply::Silence:
            answer.error = "the sign-in service failed";
            break;
    }
    if (done) done(answer);
}

void ScriptedSocialLogin::Logout() {
    ++logouts_;
    signedIn_.reset();
}

}  // namespace engine

// The current social-login service.
#include "engine/device/SocialLogin.h"

#include "engine/device/DesktopSocialLogin.h"

namespace engine {
namespace {

std::shared_ptr<SocialLogin>& Current() {
    static std::shared_ptr<SocialLogin> service;
    return service;
}

}  // namespace

SocialLogin& SocialLogin::current() {
    auto& service = Current();
    if (!service) service = std::make_shared<DesktopSocialLogin>();
    return *service;
}

void SocialLogin::SetCurrent(std::shared_ptr<SocialLogin> service) {
    Current() = std::move(service);
}

}  // namespace engine

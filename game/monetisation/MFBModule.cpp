// The social-login module and the cloud-save binding.
#include "game/monetisation/MFBModule.h"

#include "engine/device/SocialLogin.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MFBModule, "Lurix.MFBModule")

std::string MFBModule::UserID() const {
    const auto& login = engine::SocialLogin::current();
    return login.isLoggedIn() ? login.accountId() : std::string();
}

std::string MFBModule::UserName() const {
    const auto& login = engine::SocialLogin::current();
    return login.isLoggedIn() ? login.accountName() : std::string();
}

}  // namespace Lurix

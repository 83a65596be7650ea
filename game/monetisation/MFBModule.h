// The social-login module and the cloud-save binding.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "framework/core/VModule.h"

namespace engine {
class SceneObject;
}

namespace Lurix {

class MFBModule : public VModule {
    ENGINE_TYPE(MFBModule, VModule)

    // Raised when an account has been connected and bound; the social icons update on it.
    engine::Event<> onFacebookConnectedSuccess;

    // Signs in, showing mask over the screen; after maskWaitTime seconds without an answer the
    // failure panel opens. The sign-in comes with its feature.
    virtual void MConnectFacebook(float maskWaitTime, engine::SceneObject* mask) {
        (void)maskWaitTime, (void)mask;
    }
    void TriggleOnFacebookConnectedSuccess() { onFacebookConnectedSuccess.Invoke(); }

    // The signed-in social account's id and name; empty when none is signed in.
    virtual std::string UserID() const;
    virtual std::string UserName() const;
};

}  // namespace Lurix

// The social-login module and the cloud-save binding.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace engine {
class SceneObject;
}

namespace Lurix {

class MFBModule : public VModule {
    ENGINE_TYPE(MFBModule, VModule)

    // Signs in, showing mask over the screen; after maskWaitTime seconds without an answer the
    // failure panel opens. The sign-in comes with its feature.
    virtual void MConnectFacebook(float maskWaitTime, engine::SceneObject* mask) {
        (void)maskWaitTime, (void)mask;
    }
};

}  // namespace Lurix

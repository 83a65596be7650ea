// The social-login module and the cloud-save binding.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MFBModule : public VModule {
    ENGINE_TYPE(MFBModule, VModule)
};

}  // namespace Lurix

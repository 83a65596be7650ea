// Local notifications of the harvest and the seven-day login.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MNotificationModule : public VModule {
    ENGINE_TYPE(MNotificationModule, VModule)
};

}  // namespace Lurix

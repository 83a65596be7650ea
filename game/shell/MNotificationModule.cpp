// Local notifications of the harvest and the seven-day login.
#include "game/shell/MNotificationModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MNotificationModule, "Lurix.MNotificationModule")

}  // namespace Lurix

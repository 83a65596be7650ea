// The device's exit-dialog listener.
#include "game/monetisation/ExitListener.h"

#include "framework/core/V.h"
#include "game/monetisation/HalcySdk.h"
#include "game/monetisation/HalcySingleton.h"

namespace Lurix {

// Passes the exit dialog's "exit" answer to the process-wide HalcySdk, which posts the device's
// exit call; "no" leaves just a log line.
void ExitListener::onExit() {
    HalcySingleton<HalcySdk>::Instance().Exit();
}

void ExitListener::onNo() {
    V::Log("ExitListener no");
}

}  // namespace Lurix

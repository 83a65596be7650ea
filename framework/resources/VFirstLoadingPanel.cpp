// First loading panel.
#include "framework/resources/VFirstLoadingPanel.h"

#include <cmath>

#include "framework/core/V.h"
#include "framework/core/VLaunchManager.h"
#include "framework/data/VArchiveModule.h"

namespace Lurix {

// Replaces the start picture when the panel opens, then watches the target rate each update and
// adds one to the stored launch count.
ENGINE_TYPE_DEFINE(VFirstLoadingPanel, "Lurix.VFirstLoadingPanel")

void VFirstLoadingPanel::Opened() {
    VBaseLoadingPanel::Opened();
    if (VLaunchManager* launcher = VLaunchManager::instance()) launcher->CloseStartUI();
    _doStstistics = false;
}

void VFirstLoadingPanel::DoUpdate() {
    VBaseLoadingPanel::DoUpdate();
    if (_doStstistics || std::fabs(targetRate() - 1.0f) > 1e-5f) return;
    // The target stays at 1 for many frames, so the flag goes up first and keeps the launch from
    // being counted again until Opened clears it.
    _doStstistics = true;
    if (const auto archive = V::ArchiveModule()) {
        archive->setCurrentVersionCompleteLaunchTimes(archive->currentVersionCompleteLaunchTimes() + 1);
    }
}

}  // namespace Lurix

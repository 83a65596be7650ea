// The scene-loading module: the launch loader and the loader that runs now.
#include "framework/resources/VSceneLoadModule.h"

#include "framework/core/V.h"
#include "framework/resources/VLaunchLoader.h"
#include "framework/resources/VSceneModule.h"

namespace Lurix {

// Runs one loader at a time by making it a child of the module and keeping it as the current one.
// Entering a loader first leaves the current scene, then swaps the old loader for the new. The
// late update drops a launch loader once it is done.
VSceneLoadModule::VSceneLoadModule() : VSceneLoadModule(nullptr) {}

VSceneLoadModule::VSceneLoadModule(std::shared_ptr<VLaunchLoader> launchLoader_)
    : _launchLoader(launchLoader_ ? std::move(launchLoader_) : std::make_shared<VLaunchLoader>()) {}

bool VSceneLoadModule::EnterLoading(const std::shared_ptr<VMultBatchLoader>& loader, const VArgs&) {
    if (!loader) return false;
    // Asking again for a loader still under way counts as success and leaves the current scene
    // alone.
    if (loader == _currentLoader && loader->progress() != 1.0f) return true;
    // The old scene goes now, even when the new loader is refused.
    if (const auto scenes = V::SceneMudule()) scenes->LeaveCurrent();
    if (!loader->Enter()) return false;
    // The old loader goes only after the new one has entered, so a refusal leaves it current and
    // driven.
    if (_currentLoader) {
        RemoveFromDirveList({_currentLoader}, false, true);
        if (!_currentLoader->isDestroyed()) _currentLoader->DoDestroy();
    }
    _currentLoader = loader;
    AddToDirveList(loader);
    return true;
}

void VSceneLoadModule::DoLateUpdate() {
    VModule::DoLateUpdate();
    // Other finished loaders stay current at 1.0 until the next one replaces them.
    if (_currentLoader && _currentLoader->progress() == 1.0f &&
        std::dynamic_pointer_cast<VLaunchLoader>(_currentLoader)) {
        RemoveFromDirveList({_currentLoader}, false, true);
        if (!_currentLoader->isDestroyed()) _currentLoader->DoDestroy();
        _currentLoader.reset();
    }
}

void VSceneLoadModule::DoDestroy() {
    _currentLoader.reset();
    VModule::DoDestroy();
}

}  // namespace Lurix

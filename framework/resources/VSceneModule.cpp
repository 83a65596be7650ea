// The scene module: the current scene logic and its events.
#include "framework/resources/VSceneModule.h"

#include "framework/resources/VScene.h"

namespace Lurix {

// Keeps one current scene logic, drives it as a child and raises events around it. EnterScene does
// not leave an earlier scene, so LeaveCurrent has to come first, as it does when a loader is
// entered.
void VSceneModule::EnterScene(const std::shared_ptr<VScene>& nextScene) {
    if (!nextScene) return;
    _currentScene = nextScene;
    nextScene->DoStart();
    AddToDirveList(nextScene);
    onEnterScene.Invoke(nextScene.get());
}

void VSceneModule::LeaveCurrent() {
    // Emptied before the teardown, so code run by DoDestroy or the event sees no current scene;
    // the local keeps the object alive for the listeners.
    const auto scene = std::move(_currentScene);
    _currentScene.reset();
    if (!scene) return;
    RemoveFromDirveList({scene}, false, true);
    if (!scene->isDestroyed()) scene->DoDestroy();
    onLeaveScene.Invoke(scene.get());
}

void VSceneModule::DoDestroy() {
    _currentScene.reset();
    onEnterScene.Clear();
    onLeaveScene.Clear();
    VModule::DoDestroy();
}

}  // namespace Lurix

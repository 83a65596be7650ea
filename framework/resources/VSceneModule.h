// Holds the current scene logic and tells listeners when one is entered or left.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/core/VModule.h"

namespace Lurix {

class VScene;

class VSceneModule : public VModule {
    ENGINE_TYPE(VSceneModule, VModule)

    // Starts the scene and makes it a child (its frame steps run); null does nothing.
    void EnterScene(const std::shared_ptr<VScene>& nextScene);
    // Destroys the current scene, then raises onLeaveScene with it.
    void LeaveCurrent();

    void DoDestroy() override;

    const std::shared_ptr<VScene>& currentScene() const { return _currentScene; }

    engine::Event<VScene*> onEnterScene;
    engine::Event<VScene*> onLeaveScene;

  private:
    std::shared_ptr<VScene> _currentScene;
};

}  // namespace Lurix

// The base of scene logics: a logic that drives one loaded scene and holds its scene bundle
// until it is destroyed.
#pragma once

#include <memory>

#include "framework/core/VLogic.h"

namespace Lurix {

class VSceneLoader;

class VScene : public VLogic {
    ENGINE_TYPE(VScene, VLogic)

    explicit VScene(std::shared_ptr<VSceneLoader> sceneLoader_);

    // Gives the scene bundle back, then tears down.
    void DoDestroy() override;

    const std::shared_ptr<VSceneLoader>& sceneLoader() const { return _sceneLoader; }

  private:
    std::shared_ptr<VSceneLoader> _sceneLoader;
};

// A plain scene logic; nothing in the game uses it.
class VSingleScene : public VScene {
    ENGINE_TYPE(VSingleScene, VScene)
    using VScene::VScene;
};

}  // namespace Lurix

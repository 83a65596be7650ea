// Scene logics: the scene bundle is given back when the logic goes.
#include "framework/resources/VScene.h"

#include "framework/core/V.h"
#include "framework/resources/VLoadModule.h"
#include "framework/resources/VSceneLoader.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(VScene, "Lurix.VScene")
ENGINE_TYPE_DEFINE(VSingleScene, "Lurix.VSingleScene")

VScene::VScene(std::shared_ptr<VSceneLoader> sceneLoader_) : _sceneLoader(std::move(sceneLoader_)) {}

void VScene::DoDestroy() {
    if (_sceneLoader) {
        if (const auto load = V::LoadModule()) load->UnUseBundle(_sceneLoader->sceneBundlePath(), false);
    }
    _sceneLoader.reset();
    VLogic::DoDestroy();
}

}  // namespace Lurix

// Game scenes.
#include "game/base/MScene.h"

#include "framework/core/V.h"
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VSceneModule.h"
#include "framework/ui/VUIModule.h"

namespace Lurix {

// Wraps the framework's scene start and teardown with the game's music and panel closing, and
// looks up the scene held now.
ENGINE_TYPE_DEFINE(MScene, "Lurix.MScene")

MScene::MScene(std::shared_ptr<VSceneLoader> loader, const SceneRowData* rowData)
    : VScene(std::move(loader)), _sceneRowData(rowData) {}

// The pointer is borrowed: keeping it does not keep the scene alive.
VScene* MScene::CurrentScene() {
    const auto scenes = V::SceneMudule();
    return scenes ? scenes->currentScene().get() : nullptr;
}

void MScene::DoStart() {
    if (_sceneRowData) {
        if (const auto audio = V::AudioModule()) audio->Play(_sceneRowData->music);
    }
    VScene::DoStart();
}

// Panels close before the base teardown, while the scene still stands.
void MScene::DoDestroy() {
    if (const auto ui = V::UIModule(); ui && closeScenePanels != nullptr) closeScenePanels(*ui);
    VScene::DoDestroy();
}

}  // namespace Lurix

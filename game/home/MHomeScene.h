// The farm scene: the home screen's world, with the main camera the level screens switch off while
// a level plays.
#pragma once

#include "engine/ui/Camera.h"
#include "game/shell/MScene.h"

namespace Lurix {

class MHomeScene : public MScene {
    ENGINE_TYPE(MHomeScene, MScene)

    MHomeScene(std::shared_ptr<VSceneLoader> loader, const SceneRowData* row) : MScene(std::move(loader), row) {}

    // The scene's main camera; null when the scene has none.
    engine::Camera* camera() const;
    // The camera's intro after loading.
    void DoFocus();
};

}  // namespace Lurix

// The farm scene.
#include "game/home/MHomeScene.h"

#include "engine/anim/Tweens.h"
#include "engine/object/Objects.h"
#include "engine/scene/Scenes.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MHomeScene, "Lurix.MHomeScene")

engine::Camera* MHomeScene::camera() const {
    if (_camera) return _camera.get();
    // Searched with disabled ones included: the level screens switch it off and back on.
    if (engine::Scene* scene = engine::ActiveScene()) {
        for (engine::SceneObject* root : scene->GetRootObjects()) {
            for (engine::Camera* each : root->GetComponentsInChildren<engine::Camera>(true)) {
                if (each->sceneObject()->tag() == "MainCamera") {
                    _camera = each;
                    return each;
                }
            }
        }
    }
    return nullptr;
}

void MHomeScene::DoFocus() {
    engine::Camera* main = camera();
    if (main == nullptr) return;
    engine::Tweens::Kill(main);
    main->setFieldOfView(kFocusFrom);
    engine::Tweens::FieldOfView(main, kFocusTo, kFocusSeconds)->SetEase(engine::Ease::InOutSine);
}

}  // namespace Lurix
